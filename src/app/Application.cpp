/*
 * Turns the command line into one of three kinds of run: print some information, check the data
 * files, or play. Application::main looks for the information options first; failing those,
 * parseOptions fills an Options that run uses to find the resources, lock the profile, open the
 * settings and create the window. run then lends these to play, which builds the engine and its
 * shell, loads the first scene and loops over frames. The settings store outlives play, so what
 * the screens write while closing can still be committed. Exit status 2 means unusable arguments
 * or resources folder, 1 a failure later on.
 */
#include "app/Application.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "BuildConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataCheck.h"
#include "app/GameComponents.h"
#include "app/GameShell.h"
#include "engine/AppInfo.h"
#include "engine/Engine.h"
#include "engine/Logs.h"
#include "engine/ProfileLock.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "localisation/Idioma.h"
#include "shell/SpeechLog.h"
#include "shell/Util.h"
#include "util/CommandLineHelp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace letrario {
namespace {

// Every component type the game's data files may name.
void registerComponents(ComponentRegistry& registry) { registerGameComponents(registry); }

// Works without a window or a settings store: DataCheck reads the files against a freshly filled
// registry. The errors go to err and the one summary line to out, so a script can separate them.
int checkData(const std::filesystem::path& resources, const std::filesystem::path& generated, std::ostream& out,
              std::ostream& err) {
    std::error_code ec;
    // With an error code passed in, a path that is missing or cannot be read gives false here
    // instead of throwing.
    if (!std::filesystem::is_directory(resources, ec)) {
        err << "letrario: " << resources.string() << " is not a resources folder\n";
        return 2;
    }
    ComponentRegistry registry;
    registerComponents(registry);
    const DataCheck::Report report = DataCheck::run(resources, generated, registry);
    // The error text is joined to the folder as if it were a path, so that it reads as a place
    // under resources.
    for (const auto& e : report.errors) err << (resources / e).string() << "\n";
    out << "check-data: " << report.scenes << " scenes, " << report.templates << " templates, "
        << report.errors.size() << " errors\n";
    return report.errors.empty() ? 0 : 1;
}

// The defaults describe a plain game. An empty path means the option was not given: no screenshot,
// no speech log, and the default data folder.
struct Options {
    std::filesystem::path dataDir;
    std::string scene = "MainScene";
    int width = 450;
    int height = 800;
    int exitAfterFrames = 0;  // benchmarks: leave after this many frames (0: play)
    std::filesystem::path screenshot;  // a picture of the last frame, written on leaving
    bool debug = false;                // the game's own log messages on standard error
    bool reportFirstFrame = false;     // benchmarks: say when the first frame is on the screen
    std::filesystem::path speechLog;   // every utterance, time-stamped, for checking play by ear
};

// Returns an empty string on success, otherwise the problem in words for main to print. On a
// problem, options may already hold the values read before it, so the caller must not go on with
// them. When an option is repeated, the last one wins.
std::string parseOptions(const std::vector<std::string>& args, Options& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i then
        // skips the value. It returns false when the option is the last argument, and takes the
        // next one whatever it looks like.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(v) || v.empty()) return "--data-dir needs a folder";
            options.dataDir = v;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return "--scene needs a scene name";
            options.scene = v;
        } else if (a == "--window") {
            if (!value(v)) return "--window needs a size like 450x800";
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(v);
            // The eof test refuses trailing text: in \"450x800\" reading the height runs into the
            // end, while \"450x800px\" stops at the p with text left over. Both sides must lie
            // from 200 to 8000, the ends included.
            if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || w < 200 || h < 200 || w > 8000 || h > 8000 || !in.eof()) {
                return "--window needs a size like 450x800, not '" + v + "'";
            }
            options.width = w;
            options.height = h;
        } else if (a == "--exit-after-frames") {
            // atoi gives 0 for text that does not begin with a number, so words are refused along
            // with 0 and negative counts. That keeps 0 free to mean that no limit was asked for.
            if (!value(v) || std::atoi(v.c_str()) <= 0) return "--exit-after-frames needs a number of frames";
            options.exitAfterFrames = std::atoi(v.c_str());
        } else if (a == "--debug") {
            options.debug = true;
        } else if (a == "--first-frame") {
            options.reportFirstFrame = true;
        } else if (a == "--speech-log") {
            if (!value(v) || v.empty()) return "--speech-log needs a file name";
            options.speechLog = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return "--screenshot needs a file name";
            options.screenshot = v;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    return {};
}

// The two are found as a pair, so scenes from one installation are not mixed with sounds from
// another.
struct Folders {
    std::filesystem::path resources;  // scenes, templates, pictures, translations
    std::filesystem::path generated;  // what the build makes: question archives, sounds, fonts
};

// In the build tree the folders sit next to the program; once installed, under share/letrario.
std::optional<Folders> findFolders() {
    const std::filesystem::path base = SdlBackend::basePath();
    // Order matters: the build tree comes first, so a program run from there uses its own files
    // even when a copy is installed as well.
    const Folders candidates[] = {{base / "resources", base / "assets"},
                                  {base / ".." / "share" / "letrario" / "resources", base / ".." / "share" / "letrario" / "assets"}};
    std::error_code ec;
    for (const auto& c : candidates) {
        // A candidate counts when its resources hold a scenes folder and its generated folder
        // exists too; a stray folder named resources is passed over.
        if (std::filesystem::is_directory(c.resources / "scenes", ec) && std::filesystem::is_directory(c.generated, ec)) {
            // Resolves the \"..\" steps, so /usr/bin/../share/letrario/resources becomes
            // /usr/share/letrario/resources in messages and in the paths built from it.
            return Folders{std::filesystem::weakly_canonical(c.resources, ec), std::filesystem::weakly_canonical(c.generated, ec)};
        }
    }
    return std::nullopt;
}

// Declared ahead because run comes first. The window, store and folders stay owned by run and must
// outlive the call.
int play(const Options& options, SdlBackend& window, SettingsStore& store, const Folders& folders,
         const std::filesystem::path& data, bool ownsProfile, std::ostream& err);

// Gathers what play needs in order of dependence: folders, data folder, lock, settings, window.
// Missing resources or a window that cannot be made end the run with status 1; a speech log that
// cannot be written costs a message and the game goes on.
int run(const Options& options, std::ostream& err) {
    Logs::debugAsked = options.debug;
    Logs::isDebug = options.debug;
    auto folders = findFolders();
    if (!folders) {
        err << "letrario: cannot find the game's resources next to " << SdlBackend::basePath().string() << "\n";
        return 1;
    }
    if (!options.speechLog.empty() && !SpeechLog::open(options.speechLog)) {
        err << "letrario: cannot write the speech log " << options.speechLog.string() << "; playing without it\n";
    }
    const std::filesystem::path data = options.dataDir.empty() ? AppInfo::defaultDataFolder() : options.dataDir;
    // One copy of the game per profile: a second copy on the same folder plays without saving,
    // so that neither overwrites what the other earns.
    ProfileLock lock(data);
    // The lock is declared before the store, so on a normal return it is released after the store
    // is gone, and another copy cannot take the profile while this one may still be writing.
    auto settings = lock.held() ? SettingsStore::open(data / "settings.db") : SettingsStore::openReadOnly(data / "settings.db");
    if (!lock.held()) {
        Logs::device("another copy of the game is using " + data.string() + "; this one plays without saving");
    }
    // Declared outside the try block so that the window outlives it; the constructor reports
    // failure by throwing, which becomes a message and status 1.
    std::unique_ptr<SdlBackend> backend;
    try {
        SdlBackend::Options window;
        window.title = std::string(build::kProductName);
        window.width = options.width;
        window.height = options.height;
        window.resources = folders->resources;
        window.generated = folders->generated;
        window.icon = "icon_app";
        window.pictureCache = data / "cache" / "pictures";
        // A screenshot run still renders its frames, but without putting a window on the screen.
        window.hidden = !options.screenshot.empty();
        backend = std::make_unique<SdlBackend>(window);
    } catch (const std::exception& e) {
        err << "letrario: " << e.what() << "\n";
        return 1;
    }
    // Everything the player did is on disk once the screens are gone; the rest of the teardown
    // (the audio and display threads of the libraries) is left to the system, so that quitting
    // is at once.
    const int status = play(options, *backend, *settings, *folders, data, lock.held(), err);
    // Must follow play: its engine and shell are destroyed on return, and anything they store
    // while closing is included in this commit.
    settings->commit();
    // std::_Exit runs no destructors and no exit handlers, so buffered C output has to be written
    // out before it.
    std::fflush(nullptr);
    // The quick exit is taken when nothing is left to save. If the commit left changes pending,
    // run returns normally instead, and the destructors of the window, store and lock run.
    if (!settings->hasPendingChanges()) std::_Exit(status);
    return status;
}

// The screens from the first to the last frame; when it returns they are gone and what they
// wrote is committed.
int play(const Options& options, SdlBackend& window, SettingsStore& store, const Folders& folders,
         const std::filesystem::path& data, bool ownsProfile, std::ostream& err) {
    auto* backend = &window;
    SdlUrlOpener opener(*backend);
    ComponentRegistry registry;
    registerComponents(registry);
    AppInfo app = AppInfo::forThisBuild(folders.resources, data);
    // forThisBuild is told the resources and data folders alone. This path has to be set before
    // the engine and shell are built, as the shell hands it to the question databases.
    app.generatedAssetsPath = folders.generated;
    Engine engine(*backend, store, opener, registry, app);
    // Made before the first scene loads, because its constructor sets the folders, the settings
    // and the callbacks that screens use. Declared after the engine, it is destroyed first, while
    // the engine and window it refers to still exist.
    GameShell shell(engine, *backend);
    if (!engine.world().loadSceneNow(options.scene)) {
        std::error_code ec;
        // Tells a mistyped name from a broken file: if the scene's file exists, loading failed
        // because of its contents.
        if (std::filesystem::exists(engine.context().assets().scenePath(options.scene), ec)) {
            err << "letrario: the screen '" << options.scene << "' cannot be loaded (its file's errors are above)\n";
        } else {
            err << "letrario: there is no screen called '" << options.scene << "'\n";
        }
        return 1;
    }
    // Waits until here because Util::toast is set by the shell and shows its message in the loaded
    // world.
    if (!ownsProfile) Util::toast(Idioma::getText("profile_in_use"), 6.0);
    // Frames follow the real clock; while the window is hidden or has lost the focus the game
    // gets no time, so nothing runs on while the player cannot see it. A frame that changes
    // nothing on screen is not drawn, and the loop then sleeps until an event or a short tick.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Starting from true means that a window which opens in the background has its sound paused on
    // the first pass.
    bool wasForeground = true;
    int frames = 0;
    // A screenshot without a frame count leaves after 60 frames, and with --exit-after-frames 5
    // after 5. Otherwise 0 stays 0 and the loop runs until the engine stops.
    const int exitAfterFrames = !options.screenshot.empty() && options.exitAfterFrames <= 0 ? 60 : options.exitAfterFrames;
    while (engine.running()) {
        // Tested before counting, so a limit of 1 runs one frame and leaves on the second pass.
        // The count is of passes through the loop, including those that draw nothing new.
        if (exitAfterFrames > 0 && frames >= exitAfterFrames) break;
        ++frames;
        auto now = Clock::now();
        // Caps one step at a tenth of a second: after a stall of 3 seconds the game moves on by
        // 0.1, not by 3, so animations and countdowns do not leap.
        double seconds = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        // Updated in the background as well, so the time spent away is not added to the first
        // frame after coming back.
        last = now;
        bool foreground = backend->isForeground();
        if (foreground != wasForeground) shell.setForeground(foreground);
        wasForeground = foreground;
        engine.frame(foreground ? seconds : 0.0);
        if (frames == 1 && options.reportFirstFrame) {
            // The steady clock is the system's monotonic one: a timer started before the
            // program subtracts it from its own reading of that clock.
            const auto since = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
            std::printf("first frame at %.6f\n", since);
            // Output to a pipe is held in a buffer, so without the flush a program timing the
            // start would not see the line until later.
            std::fflush(stdout);
        }
        // Waits when the last frame changed nothing, and for longer in the background, where no
        // game time passes; a changing screen goes straight on to its next frame.
        if (!backend->lastFrameChanged()) backend->waitForEvent(foreground ? 30 : 200);
    }
    // Taken while the engine still exists, and also when the game was quit before reaching its
    // frame limit. A failed write gives status 1 so that a script notices.
    if (!options.screenshot.empty() && !engine.context().captureScreen(options.screenshot)) {
        err << "letrario: could not write the screenshot " << options.screenshot.string() << "\n";
        return 1;
    }
        return 0;
}

// Needs no resources or window: the names and settings come from what the component types declare
// to the registry, each setting indented under its type with its key and kind.
int listComponents(std::ostream& out) {
    ComponentRegistry registry;
    registerComponents(registry);
    for (const auto& name : registry.names()) {
        out << name << "\n";
        for (const auto& d : registry.declared(name)) out << "  " << d.key << " (" << d.kind << ")\n";
    }
    return 0;
}

// The command line, as --help prints it and as the manual page tells it.
CommandLineHelp commandLine() {
    // Feeds both --help and --manpage. Nothing ties it to the parser, so an option added to
    // parseOptions or main must be added to the usage and the options section here, and defaults
    // quoted in the text, such as 450x800, kept equal to those in Options.
    CommandLineHelp help;
    help.program = "letrario";
    help.manSection = 6;
    help.summary = "a word-quiz game of letter wheels, duels, ladders and hangman";
    help.usage = {"[--data-dir DIR] [--scene NAME] [--window WxH] [--exit-after-frames N] [--screenshot FILE] [--first-frame] [--debug] [--speech-log FILE]",
                  "--check-data [RESOURCES [GENERATED]] | --list-components | --manpage | --version | --help"};
    // The adjacent literals join into one string, so each piece needs its own space at the break.
    help.description =
        "Letrario is a word-quiz game. Its heart is the rosco: a ring of letter tiles, one clue per letter, whose "
        "answer begins with (or contains) that letter. Around it stand a one-letter duel, letter pairs against the "
        "clock, a word ladder built by dragging tiles and a timed hangman, with coins, stars and medals, nine "
        "interface languages and spoken clues. The questions are in Spanish, French and English.\n\n"
        "Type an answer and press Enter; Tab passes a letter; Escape closes the top dialog or goes back, and quits "
        "from the main screen.";
    help.sections = {
        {"options",
         {{"--data-dir DIR", "Keep progress and settings in DIR instead of $XDG_DATA_HOME/letrario (or "
                             "~/.local/share/letrario)."},
          {"--scene NAME", "Start on the screen NAME instead of MainScene."},
          {"--window WxH", "Open a window of W by H pixels (default 450x800)."},
          {"--exit-after-frames N", "Leave after N frames, for timing the start."},
          {"--first-frame", "Print \"first frame at T\" once the first frame is drawn, T in seconds of the system's "
                            "monotonic clock, for timing the start."},
          {"--debug", "Write the game's own log messages (what each screen does) to standard error; without it only "
                      "problems with the device or the saved files are written."},
          {"--speech-log FILE", "Append each thing the game says aloud (clues, and with play by ear the controls, "
                                "verdicts, time warnings and results) to FILE, one line each after its local time, "
                                "for checking a game played by ear. It holds the answers spoken; nothing is written "
                                "without this option."},
          {"--screenshot FILE", "Draw without showing a window, then write the last frame to FILE as PNG and "
                                "leave (after 60 frames unless --exit-after-frames says otherwise)."},
          {"--check-data [RESOURCES [GENERATED]]",
           "Load every scene and template the game would load (or those under RESOURCES, with the build's sounds "
           "in GENERATED) and report each error as file:line; exits 1 on any error."},
          {"--list-components", "List the component types the screen files may use, with their settings."},
          {"--manpage", "Print the manual page."},
          {"--version", "Print the version."},
          {"--help", "Print the options."}},
         "",
         true},
        {"files",
         {{"DATA/settings.db", "Progress and settings, saved as you play (DATA is the data folder above)."},
          {"DATA/ES.rar, FR.rar, EN.rar", "The installed question databases, put back from the game's own copy "
                                          "when missing or damaged."}},
         "",
         false},
        {"environment",
         {{"XDG_DATA_HOME", "Where the data folder is made when --data-dir is not given."},
          {"SDL_VIDEODRIVER, SDL_AUDIODRIVER", "SDL's drivers; offscreen and dummy run the game without a display "
                                              "or sound card."}},
         "",
         false},
    };
    return help;
}

}  // namespace

// The whole list is scanned for the information options before anything is parsed. The first one
// found decides, and the options before it are not checked: \"--window 1x1 --version\" prints the
// version and returns 0.
int Application::main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--version") {
            out << build::kProductName << " " << build::kVersion << "\n";
            return 0;
        }
        if (a == "--help") {
            out << commandLine().helpText();
            return 0;
        }
        if (a == "--manpage") {
            out << commandLine().manPage(std::string(build::kVersion), std::string(build::kReleaseDate));
            return 0;
        }
        if (a == "--check-data") {
            // An argument counts as a folder if it exists and does not begin with \"--\"; rfind
            // from position 0 tests the beginning alone.
            auto folder = [&](size_t at) { return at < args.size() && args[at].rfind("--", 0) != 0; };
            const bool hasFolder = folder(i + 1);
            // The second folder is considered only after a first. With \"--check-data res
            // --debug\", res is the resources folder and the generated one is still the one found
            // beside the program.
            const bool hasGenerated = hasFolder && folder(i + 2);
            // Without folders it checks what the game itself would load, from wherever it runs;
            // the build's sounds are found beside the program unless a folder is named.
            const auto found = findFolders();
            // If no folder is named or found, this falls back to resources under the working
            // directory, and checkData answers 2 when that does not exist either.
            std::filesystem::path resources = hasFolder ? std::filesystem::path(args[i + 1])
                                              : found  ? found->resources
                                                       : std::filesystem::path("resources");
            std::filesystem::path generated = hasGenerated ? std::filesystem::path(args[i + 2])
                                              : found     ? found->generated
                                                          : std::filesystem::path();
            return checkData(resources, generated, out, err);
        }
        if (a == "--list-components") return listComponents(out);
    }
    Options options;
    std::string problem = parseOptions(args, options);
    if (!problem.empty()) {
        err << "letrario: " << problem << " (try --help)\n";
        return 2;
    }
    return run(options, err);
}

}  // namespace letrario
