#include "applicationarguments.h"

#include "platform/filepath.h"

#include <cstring>

ApplicationArguments::ApplicationArguments(int argc, char** argv, const QList<QByteArray>& forQt)
    : m_forQt(forQt)
{
    int next = 0;
    for (; next < argc && (next == 0 || std::strcmp(argv[next], "--") != 0); ++next)
        m_values.push_back(argv[next]);
    for (; next < argc; ++next)
        m_fromDoubleDash << FilePath::argumentText(argv[next]);
    for (QByteArray& argument : m_forQt)
        m_values.push_back(argument.data());
    m_count = int(m_values.size());
    m_values.push_back(nullptr);
}

QStringList ApplicationArguments::texts() const
{
    QStringList texts;
    for (int i = 0; i < m_count; ++i)
        texts << FilePath::argumentText(m_values[std::size_t(i)]);
    return texts + m_fromDoubleDash;
}
