/*
 * Wires the program's parts around one shared state S, then runs the main form's load and turns
 * the way it ends into an exit status.
 */
#include "frame/program.h"

#include "platform/toolkit/program_end.h"

Program::Program(plat::Application& application, std::string commandLineText)
    : app(application), commandLine(std::move(commandLineText)),
      sound(S, application.platform().mixer, application.platform().drives),
      front(S, frmTime, frmLunar, frmLander), systems(S, sound, application.platform(), front),
      BackDrop(*this), frmLunar(*this), frmLander(*this), docking(*this), Apland(*this),
      Dock2LM(*this), Dock2CSM(*this), frmTime(*this), timeline(*this) {
    // Captured by reference, so application must outlive this sink.
    S.traceSink = [&application](std::string what) { application.trace(std::move(what)); };
}

int Program::run() {
    int status = 0;
    try {
        frmTime.load();
    } catch (const plat::ProgramEnd& e) {
        status = e.status;
    }
    // Reached after a normal load and after ProgramEnd alike.
    sound.CloseMixer();
    return status;
}
