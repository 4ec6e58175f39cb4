#pragma once

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// An empty folder, removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quorlin-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        m_Folder = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { Files::RemoveFolder(m_Folder); }

    const Path& Folder() const { return m_Folder; }

private:
    Path m_Folder;
};

/// Collects the log's warnings and errors while it lives.
class LogWatch {
public:
    LogWatch() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) m_Problems.emplace_back(line);
        });
    }
    LogWatch(const LogWatch&) = delete;
    ~LogWatch() { Log::Listen({}); }

    /// Whether the log holds a warning or error with that text. All such lines then count as expected.
    bool TookProblem(std::string_view text) {
        return std::erase_if(m_Problems, [text](const std::string& problem) { return Contains(problem, text); }) > 0;
    }
    /// Those that nobody took.
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    std::vector<std::string> m_Problems;
};

}  // namespace Quorlin
