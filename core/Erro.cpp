#include "Erro.h"

#include <QHash>
#include <new>

Erro::Erro(int32_t numero, QString descricao, QString fonte, QString arquivoAjuda, int32_t contextoAjuda)
    : m_numero(numero), m_descricao(std::move(descricao)), m_fonte(std::move(fonte)),
      m_arquivoAjuda(std::move(arquivoAjuda)), m_contextoAjuda(contextoAjuda),
      m_what(m_descricao.toUtf8())
{
}

void Erro::setDescricao(const QString& d)
{
    m_descricao = d;
    m_what = d.toUtf8();
}

Erro Erro::atual()
{
    try {
        throw;
    } catch (const Erro& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return Erro(ErroNumero::SemMemoria, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        return Erro(ErroNumero::ErroDeAutomacao, QString::fromUtf8(e.what()));
    } catch (...) {
        return Erro(ErroNumero::ErroDeAutomacao, QStringLiteral("Automation error"));
    }
}

Erro Erro::doRuntime(int32_t numero, QString fonte)
{
    static const QHash<int32_t, QString> textos = {
        {ErroNumero::ArgumentoInvalido, QStringLiteral("Invalid procedure call or argument")},
        {ErroNumero::Overflow, QStringLiteral("Overflow")},
        {ErroNumero::SemMemoria, QStringLiteral("Out of memory")},
        {ErroNumero::IndiceForaDoIntervalo, QStringLiteral("Subscript out of range")},
        {ErroNumero::DivisaoPorZero, QStringLiteral("Division by zero")},
        {ErroNumero::TipoIncompativel, QStringLiteral("Type mismatch")},
        {ErroNumero::ArquivoNaoEncontrado, QStringLiteral("File not found")},
        {ErroNumero::ArquivoJaExiste, QStringLiteral("File already exists")},
        {ErroNumero::PermissaoNegada, QStringLiteral("Permission denied")},
        {ErroNumero::AcessoAoCaminho, QStringLiteral("Path/File access error")},
        {ErroNumero::CaminhoNaoEncontrado, QStringLiteral("Path not found")},
        {ErroNumero::ObjetoNaoDefinido, QStringLiteral("Object variable or With block variable not set")},
        {ErroNumero::UsoInvalidoDeNull, QStringLiteral("Invalid use of Null")},
        {ErroNumero::ChaveJaAssociada,
         QStringLiteral("This key is already associated with an element of this collection")},
    };
    return Erro(numero, textos.value(numero), std::move(fonte));
}
