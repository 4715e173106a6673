#include "RelatorioBase.h"

#include "BOSistema.h"
#include "Erro.h"

RelatorioBase::RelatorioBase(QString classe)
    : m_classe(std::move(classe)), m_proprio(std::make_unique<BOSistema>()), m_sistema(m_proprio.get())
{
}

RelatorioBase::~RelatorioBase() = default;

void RelatorioBase::membro(const char* nome, const std::function<void()>& corpo) const
{
    try {
        corpo();
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> %1.%2, ").arg(m_classe, QLatin1String(nome)));
        throw e;
    }
}
