#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <vector>

// The arguments that main receives, for the one application object to take out Qt's own options and
// those of its platform plugin, and read back as Qt leaves them. Qt does not stop at "--", so it sees
// only what comes before: from "--" on every argument is the program's, whatever it looks like.
class ApplicationArguments
{
public:
    // forQt follows the user's arguments, for Qt alone; of an option given twice Qt takes the last.
    ApplicationArguments(int argc, char** argv, const QList<QByteArray>& forQt = {});
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    // For the application object's constructor, which takes out what it reads. Both must outlive it.
    int& count() { return m_count; }
    char** values() { return m_values.data(); }

    // Every argument as FilePath::argumentText gives it: what Qt has left, then what follows "--".
    QStringList texts() const;

private:
    QList<QByteArray> m_forQt;
    std::vector<char*> m_values;
    int m_count = 0;
    QStringList m_fromDoubleDash;
};
