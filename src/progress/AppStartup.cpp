/*
 * Ties App's two steps to the component's life, passing the debug switch on in awake.
 */
#include "progress/AppStartup.h"

#include "engine/Fields.h"
#include "progress/App.h"

namespace letrario {

void AppStartup::declare(Fields& f) { f.boolean("isDebugQuira", isDebugQuira); }

void AppStartup::awake() { App::onCreate(isDebugQuira); }

void AppStartup::start() { App::onStart(); }

}  // namespace letrario
