#include "PastaDeTrabalhoTemporaria.h"

#include <QDir>
#include <gtest/gtest.h>

namespace teste {

PastaDeTrabalhoTemporaria::PastaDeTrabalhoTemporaria() : m_anterior(QDir::currentPath())
{
    EXPECT_TRUE(m_pasta.isValid() && QDir::setCurrent(m_pasta.path())) << m_pasta.path().toStdString();
}

PastaDeTrabalhoTemporaria::~PastaDeTrabalhoTemporaria()
{
    QDir::setCurrent(m_anterior);
}

QStringList PastaDeTrabalhoTemporaria::nomes() const
{
    return QDir(m_pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace teste
