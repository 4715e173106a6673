#include "RegistroDeCampos.h"

#include "Erro.h"

namespace {

// A failure leaves with its number and description and the member as its
// whole source.
template <class F> bool comFonte(const char* classe, const char* membro, F&& corpo)
{
    try {
        return corpo();
    } catch (...) {
        Erro e = Erro::atual();
        e.setFonte(QStringLiteral("%1.%2").arg(QLatin1String(classe), QLatin1String(membro)));
        throw e;
    }
}

}  // namespace

RegistroDeCampos::RegistroDeCampos(const char* classe, std::vector<Campo> campos)
    : m_classe(classe), m_campos(std::move(campos)), m_valores(m_campos.size())
{
}

QString RegistroDeCampos::prefixo(int codigo)
{
    return QStringLiteral("%1-000 = ").arg(codigo, 3, 10, QLatin1Char('0'));
}

bool RegistroDeCampos::Reset()
{
    return comFonte(m_classe, "Reset", [&] {
        for (QString& v : m_valores)
            v.clear();
        return true;
    });
}

bool RegistroDeCampos::TiraDadosColecaoDeLinhas(const QStringList& Co_Linhas)
{
    return comFonte(m_classe, "TiraDadosColecaoDeLinhas", [&] {
        // The line counter was a 16-bit integer: a longer reply overflows
        // before its first line is read.
        if (Co_Linhas.size() > 32767)
            throw Erro::doRuntime(ErroNumero::Overflow);
        for (const QString& linha : Co_Linhas) {
            if (linha.size() < 10)
                continue;
            const QStringView inicio = QStringView(linha).left(10);
            for (size_t i = 0; i < m_campos.size(); ++i) {
                if (inicio == prefixo(m_campos[i].codigo)) {
                    m_valores[i] = linha.mid(10);
                    break;
                }
            }
        }
        return true;
    });
}

int RegistroDeCampos::indice(int codigo) const
{
    for (size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].codigo == codigo)
            return static_cast<int>(i);
    throw Erro::doRuntime(ErroNumero::PropriedadeInexistente);
}

int RegistroDeCampos::indicePorNome(const QString& nome) const
{
    for (size_t i = 0; i < m_campos.size(); ++i)
        if (nome.compare(QLatin1String(m_campos[i].nome), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    throw Erro::doRuntime(ErroNumero::PropriedadeInexistente);
}

QString RegistroDeCampos::valor(int codigo) const
{
    return m_valores[indice(codigo)];
}

void RegistroDeCampos::definir(int codigo, const QString& valor)
{
    m_valores[indice(codigo)] = valor;
}

QString RegistroDeCampos::propriedade(const QString& nome) const
{
    return m_valores[indicePorNome(nome)];
}

void RegistroDeCampos::definirPropriedade(const QString& nome, const QString& valor)
{
    m_valores[indicePorNome(nome)] = valor;
}
