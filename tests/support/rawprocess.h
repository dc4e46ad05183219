#pragma once

#include <QByteArray>
#include <QList>

class QProcess;

// QProcess hands a program its arguments and its working folder as text, in UTF-8, so a name that is not
// UTF-8 cannot reach the program through it. This starts the program with exactly these bytes, as a shell
// or a file manager passes them: the child sets them up itself, once QProcess has connected its channels
// and set nothing else. The environment is the process's, as QProcess would pass it. inChild, when given,
// runs in the child first and must keep to what is safe between fork and exec.
void startWithRawArguments(QProcess& process, const QByteArray& program, const QList<QByteArray>& arguments,
                           const QByteArray& workingFolder = {}, void (*inChild)() = nullptr);
