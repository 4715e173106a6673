/*
 * Fetches the items in one connection bracket, then gives each row its ledger entry and link in a
 * bracket of its own. What differs between kinds of item comes in through `Especie`, as column
 * names and callbacks, and a single BOCardex is reused for all the rows.
 */
#include "ReparoSemCardex.h"

#include "BOCardex.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "Currency.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"
#include "TransacaoAberta.h"

#include <QDateTime>

namespace {
// A null column counts as 0, so a row without Tx_Icms gets a zero rate.
double numero(const db::Recordset& linha, const QString& campo)
{
    const Variant v = linha.valor(campo);
    return v.ehNull() ? 0 : v.paraDouble();
}
}  // namespace

ReparoSemCardex::ReparoSemCardex(BOSistema& sistema, QString rotulo)
    : m_sistema(sistema), m_rotulo(std::move(rotulo)), m_cardex(std::make_unique<BOCardex>())
{
    m_cardex->setObBOSistema(&m_sistema);
}

ReparoSemCardex::~ReparoSemCardex() = default;

void ReparoSemCardex::reparar(const std::function<db::Recordset()>& itens, const Especie& especie)
{
    m_sistema.AbrirConexao(m_rotulo);
    db::Recordset linhas = itens();
    m_sistema.FecharConexao(m_rotulo);
    for (; !linhas.Eof(); linhas.MoveNext())
        repararItem(linhas, especie);
    linhas.Close();
}

void ReparoSemCardex::repararItem(const db::Recordset& linha, const Especie& especie)
{
    VOCardex& lancamento = m_cardex->ObVO();
    // Clears what the previous row left behind, such as the pipe system, which is set further down
    // only for some kinds.
    lancamento.Default();
    lancamento.Cd_PessoaUsuaria = especie.empresaDoSistema
                                      ? empresaUsuaria(&m_sistema)
                                      : linha.valor(QStringLiteral("Cd_PessoaUsuaria")).paraLong();
    lancamento.Cd_Produto = linha.valor(especie.produto).paraLong();
    lancamento.Dt_Emissao = linha.valor(especie.data).paraData();
    lancamento.setNm_Doc(especie.documento(linha));
    lancamento.No_Tipo = especie.tipo;
    lancamento.Qt_Unidade = numero(linha, especie.quantidade);
    lancamento.Vl_Unitario = numero(linha, especie.unitario);
    lancamento.Tx_Icms = Currency::deDouble(numero(linha, QStringLiteral("Tx_Icms")));
    lancamento.Vl_CredIcmsMedio = 0;
    if (especie.comSisTubulacao)
        lancamento.Cd_SisTubulacao = static_cast<uint8_t>(numero(linha, QStringLiteral("Cd_SisTubulacao")));
    // An item dated on the start day itself is still repaired. Returning before the connection is
    // opened leaves nothing to close.
    if (lancamento.Dt_Emissao < m_sistema.ObBOEmpresaUsuaria().ObVO().Dt_InicialContEstoque)
        return;
    m_sistema.AbrirConexao(m_rotulo);
    TransacaoAberta transacao(m_sistema.ObVO(), m_rotulo);
    m_cardex->Incluir(false);
    // Has to follow Incluir, which supplies the key that is linked here.
    especie.ligar(linha, lancamento.Cd_LancamentoCardex);
    transacao.gravar();
    m_sistema.FecharConexao(m_rotulo);
}
