#include "startfolders.h"

#include "childprocess.h"

#include <cstdlib>

namespace bench {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& under, const std::string& name)
{
    std::string pattern = (under / (name + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw Failure("cannot make a temporary folder in " + under.string());
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

FreshFolders::FreshFolders(const Scratch& scratch, Settings settings)
    : m_runtime(scratch.memory)
{
    std::filesystem::permissions(m_runtime.path(), std::filesystem::perms::owner_all);
    if (settings.keptIn) {
        m_configPath = *settings.keptIn;
        return;
    }
    m_config = std::make_unique<TemporaryFolder>(scratch.disk);
    m_configPath = m_config->path();
    if (settings.copyOf)
        std::filesystem::copy(*settings.copyOf, m_configPath, std::filesystem::copy_options::recursive);
}

std::vector<std::string> FreshFolders::environment(const std::string& display) const
{
    return {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + m_runtime.path().string(),
            "XDG_CONFIG_HOME=" + m_configPath.string()};
}

} // namespace bench
