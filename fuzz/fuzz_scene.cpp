// The screen files: any text is parsed, and whatever parses is built as a screen and as a
// template with every component the game registers and the game's own templates.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/GameComponents.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataNode.h"
#include "engine/SceneLoader.h"

using namespace letrario;

namespace {
ComponentRegistry* registry = nullptr;
Assets* assets = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    registry = new ComponentRegistry();
    registerGameComponents(*registry);
    assets = new Assets(std::string(LETRARIO_SOURCE_DIR) + "/resources");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto node = DataNode::parse(text, why);
    if (!node) {
        fuzz::require(why.rfind("line ", 0) == 0, "a refused text says its line");
        return 0;
    }
    for (bool isTemplate : {false, true}) {
        SceneLoader loader(*registry, *assets);
        const SceneLoader::Result result = loader.build(*node, "fuzz.json", isTemplate);
        for (const std::string& error : result.errors) {
            fuzz::require(error.rfind("fuzz.json", 0) == 0, "every error names its file");
        }
    }
    return 0;
}
