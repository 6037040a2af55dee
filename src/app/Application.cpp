#include "app/Application.h"

#include <filesystem>
#include <ostream>

#include "BuildConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataCheck.h"
#include "app/GameComponents.h"

namespace letrario {
namespace {

// Every component type the game's data files may name.
void registerComponents(ComponentRegistry& registry) { registerGameComponents(registry); }

int checkData(const std::filesystem::path& resources, const std::filesystem::path& generated, std::ostream& out,
              std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) {
        err << "letrario: " << resources.string() << " is not a resources folder\n";
        return 2;
    }
    ComponentRegistry registry;
    registerComponents(registry);
    const DataCheck::Report report = DataCheck::run(resources, generated, registry);
    for (const auto& e : report.errors) err << (resources / e).string() << "\n";
    out << "check-data: " << report.scenes << " scenes, " << report.templates << " templates, "
        << report.errors.size() << " errors\n";
    return report.errors.empty() ? 0 : 1;
}

int listComponents(std::ostream& out) {
    ComponentRegistry registry;
    registerComponents(registry);
    for (const auto& name : registry.names()) {
        out << name << "\n";
        for (const auto& d : registry.declared(name)) out << "  " << d.key << " (" << d.kind << ")\n";
    }
    return 0;
}

}  // namespace

int Application::main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--version") {
            out << build::kProductName << " " << build::kVersion << "\n";
            return 0;
        }
        if (a == "--help") {
            out << "usage: letrario [--version] [--help] [--check-data [RESOURCES [GENERATED]]] [--list-components]\n"
                   "  --check-data       load every scene and template (default folder: resources;\n"
                   "                     GENERATED: the build's assets folder, for its sounds)\n"
                   "                     and report each error as file:line; fails on any\n"
                   "  --list-components  the component types data files may use, with their settings\n";
            return 0;
        }
        if (a == "--check-data") {
            auto folder = [&](size_t at) { return at < args.size() && args[at].rfind("--", 0) != 0; };
            const bool hasFolder = folder(i + 1);
            const bool hasGenerated = hasFolder && folder(i + 2);
            return checkData(hasFolder ? args[i + 1] : "resources", hasGenerated ? args[i + 2] : "", out, err);
        }
        if (a == "--list-components") return listComponents(out);
    }
    err << "letrario: the game window is not built yet\n";
    return 1;
}

}  // namespace letrario
