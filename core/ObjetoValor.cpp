#include "ObjetoValor.h"
#include "Erro.h"

TabelaPropriedades::TabelaPropriedades(const char* classe, std::initializer_list<DescritorPropriedade> itens)
    : m_classe(classe), m_itens(itens)
{
    for (int i = 0; i < int(m_itens.size()); ++i)
        m_indice.insert(QString::fromLatin1(m_itens[i].nome).toLower(), i);
}

namespace {

// A name lowered as the index's keys are, into a buffer the thread reuses:
// the row copier asks for every column of every row it reads.
const QString& chaveDoIndice(QStringView nome)
{
    static thread_local QString chave;
    chave.resize(nome.size());
    QChar* letra = chave.data();
    for (QChar c : nome) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            chave = nome.toString().toLower();
            break;
        }
        *letra++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    return chave;
}

}  // namespace

const DescritorPropriedade* TabelaPropriedades::achar(QStringView nome) const
{
    const auto it = m_indice.constFind(chaveDoIndice(nome));
    return it == m_indice.cend() ? nullptr : &m_itens[*it];
}

void ObjetoValor::Default()
{
    for (const DescritorPropriedade& p : tabela().itens()) {
        if (!p.restaurar)
            continue;
        try {
            p.restaurar(*this);
        } catch (...) {
            Erro e = Erro::atual();
            if (e.numero() == ErroNumero::ObjetoFechado)
                continue;
            e.acrescentarFonte(QStringLiteral(" -> %1.Default, ").arg(QLatin1String(tabela().classe())));
            throw e;
        }
    }
}

namespace {
[[noreturn]] void semPropriedade(QStringView nome)
{
    throw Erro(ErroNumero::PropriedadeInexistente,
               QStringLiteral("O objeto não dá suporte para a propriedade ou método: %1").arg(nome));
}
}  // namespace

Variant ObjetoValor::obter(QStringView nome) const
{
    const DescritorPropriedade* p = tabela().achar(nome);
    if (!p)
        semPropriedade(nome);
    return p->obter(*this);
}

void ObjetoValor::definir(QStringView nome, const Variant& valor)
{
    const DescritorPropriedade* p = tabela().achar(nome);
    if (!p)
        semPropriedade(nome);
    p->definir(*this, valor);
}

// A get-only property written by name fails as a late-bound let did.
void vo::semEscrita(ObjetoValor&, const Variant&)
{
    throw Erro(ErroNumero::PropriedadeSemLet,
               QStringLiteral("Procedimento Property Let não definido e procedimento Property Get não retornou um objeto"));
}
