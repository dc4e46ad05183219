#pragma once

// The folders a measured program starts with: fresh ones for every start, as on a desktop.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// A temporary folder, removed with everything in it when it goes.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const std::filesystem::path& under, const std::string& name = "run");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Where the runs' folders go: the settings on disk, as ~/.config is, and the runtime folder in memory,
// as /run/user is. Qt syncs the single-copy lock file to its disk, which on a disk folder would add a
// millisecond that no desktop pays.
struct Scratch
{
    std::filesystem::path disk;
    std::filesystem::path memory;
};

// Where a start keeps its settings: a fresh copy of the given ones or none at all, or a folder the
// start writes into for later starts.
struct Settings
{
    const std::filesystem::path* copyOf = nullptr;
    const std::filesystem::path* keptIn = nullptr;
};

// A fresh runtime folder for every start, so that no lock of an earlier start reaches the next one, and
// its settings.
class FreshFolders
{
public:
    FreshFolders(const Scratch& scratch, Settings settings);

    std::vector<std::string> environment(const std::string& display) const;

private:
    TemporaryFolder m_runtime;
    std::unique_ptr<TemporaryFolder> m_config;
    std::filesystem::path m_configPath;
};

} // namespace bench
