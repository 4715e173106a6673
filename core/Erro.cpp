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
        return Erro(ErroNumero::SemMemoria, QStringLiteral("Memória insuficiente"));
    } catch (const std::exception& e) {
        return Erro(ErroNumero::ErroDeAutomacao, QString::fromUtf8(e.what()));
    } catch (...) {
        return Erro(ErroNumero::ErroDeAutomacao, QStringLiteral("Erro de automação"));
    }
}

Erro Erro::doRuntime(int32_t numero, QString fonte)
{
    static const QHash<int32_t, QString> textos = {
        {ErroNumero::ArgumentoInvalido, QStringLiteral("Chamada de procedimento ou argumento inválido")},
        {ErroNumero::Overflow, QStringLiteral("Estouro")},
        {ErroNumero::SemMemoria, QStringLiteral("Memória insuficiente")},
        {ErroNumero::IndiceForaDoIntervalo, QStringLiteral("Subscrito fora do intervalo")},
        {ErroNumero::DivisaoPorZero, QStringLiteral("Divisão por zero")},
        {ErroNumero::TipoIncompativel, QStringLiteral("Tipos incompatíveis")},
        {ErroNumero::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado")},
        {ErroNumero::ArquivoJaExiste, QStringLiteral("O arquivo já existe")},
        {ErroNumero::PermissaoNegada, QStringLiteral("Permissão negada")},
        {ErroNumero::AcessoAoCaminho, QStringLiteral("Erro de acesso ao caminho/arquivo")},
        {ErroNumero::CaminhoNaoEncontrado, QStringLiteral("Caminho não encontrado")},
        {ErroNumero::ObjetoNaoDefinido, QStringLiteral("Variável de objeto ou variável do bloco With não definida")},
        {ErroNumero::UsoInvalidoDeNull, QStringLiteral("Uso inválido de Nulo")},
        {ErroNumero::ChaveJaAssociada,
         QStringLiteral("Esta chave já está associada a um elemento desta coleção")},
    };
    return Erro(numero, textos.value(numero), std::move(fonte));
}
