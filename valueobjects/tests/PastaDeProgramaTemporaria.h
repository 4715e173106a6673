#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// A throw-away program folder (VEXO_HOME) for as long as it lives, with its
// "LogErros" folder unless told otherwise.
class PastaDeProgramaTemporaria {
public:
    explicit PastaDeProgramaTemporaria(bool comLogErros = true)
        : m_tinha(qEnvironmentVariableIsSet("VEXO_HOME")), m_anterior(qgetenv("VEXO_HOME"))
    {
        qputenv("VEXO_HOME", m_pasta.path().toLocal8Bit());
        if (comLogErros)
            QDir(m_pasta.path()).mkdir(QStringLiteral("LogErros"));
    }
    ~PastaDeProgramaTemporaria()
    {
        if (m_tinha)
            qputenv("VEXO_HOME", m_anterior);
        else
            qunsetenv("VEXO_HOME");
    }
    PastaDeProgramaTemporaria(const PastaDeProgramaTemporaria&) = delete;
    PastaDeProgramaTemporaria& operator=(const PastaDeProgramaTemporaria&) = delete;

    QString caminho() const { return m_pasta.path(); }
    QString logErros() const { return m_pasta.path() + QStringLiteral("/LogErros"); }

private:
    QTemporaryDir m_pasta;
    bool m_tinha;
    QByteArray m_anterior;
};
