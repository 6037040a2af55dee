// Builds the packaged question archives (ES.zip holding the SQLite file ES.rar) from source rows.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/QuestionSources.h"

namespace letrario {

class QuestionArchive {
public:
    // Writes a fresh SQLite file with the table Voltamot, texts encrypted, derived columns filled.
    // Throws std::runtime_error on a write failure.
    static void writeDatabase(const std::vector<SourceRow>& rows, const std::filesystem::path& database);
    // Writes the archive (a zip holding <content>.rar at its root); replaces the target only when complete.
    static void writeArchive(const std::vector<SourceRow>& rows, const std::string& content,
                             const std::filesystem::path& archive);
    // Extracts member from a zip archive into target, through a temporary file renamed into place.
    // Throws std::runtime_error when the archive or member is missing or damaged, or on a write failure.
    static void extractMember(const std::filesystem::path& archive, const std::string& member,
                              const std::filesystem::path& target);
};

}  // namespace letrario
