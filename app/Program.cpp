/*
 * Joins the platform, sound player, run time and game into one object, and shows the first window
 * from inside the run time's dispatch.
 */
#include "app/Program.h"

#include "resources/Resources.h"
#include "setup/frmInicio.h"

namespace trelvok {

// Members are built in declaration order, so the platform's services exist before the app takes
// their addresses.
Program::Program(int& argc, char** argv, std::filesystem::path configFile,
                 forms::RandomSource* random)
    : platform(argc, argv),
      app(forms::AppServices{&platform.messages(), &sound, &platform.desktop(), random,
                             &platform.clock(), trelvokResources(), &platform.clipboard(),
                             &platform.pictures()}),
      game(app, std::move(configFile)) {
  platform.attach(app);
}

void Program::start() {
  app.dispatch([this] { game.form<frmInicio>().show(); });
}

}  // namespace trelvok
