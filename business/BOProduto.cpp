#include "BOProduto.h"

#include "BOContaContabil.h"
#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOGrupoNBM.h"
#include "BOGrupoProduto.h"
#include "BONaturezaProduto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <QDateTime>

namespace {

// The situations a good may be taxed under.
bool cstDeMercadoria(const QString& cst)
{
    static const QStringList validos{"000", "020", "040", "041", "050", "060"};
    return validos.contains(cst);
}

constexpr uint8_t naoInformado = 255;
constexpr uint8_t icmsIsento = 4;
constexpr uint8_t icmsNaoTributado = 8;
constexpr int16_t ultimaTentativa = 3;
constexpr int tempoDaConferencia = 240;
constexpr int tempoPadrao = 30;

}  // namespace

BOProduto::BOProduto()
    : BO("BOProduto"), m_sistemaProprio(std::make_unique<BOSistema>()), m_grupo(std::make_shared<BOGrupoProduto>()),
      m_grupoNBM(std::make_shared<BOGrupoNBM>()), m_natureza(std::make_shared<BONaturezaProduto>()),
      m_conta(std::make_shared<BOContaContabil>())
{
    BOProduto::setObBOSistema(m_sistemaProprio.get());
}

BOProduto::~BOProduto() = default;

void BOProduto::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_grupo->setObBOSistema(sistema);
    m_grupoNBM->setObBOSistema(sistema);
    m_natureza->setObBOSistema(sistema);
    m_conta->setObBOSistema(sistema);
}

BOGrupoProduto& BOProduto::ObBOGrupoProduto() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarGrupoProduto", *m_grupo, "Cd_GrupoProduto",
                       ObVO().Cd_GrupoProduto());
    return *m_grupo;
}

void BOProduto::setObBOGrupoProduto(std::shared_ptr<BOGrupoProduto> grupo)
{
    m_grupo = std::move(grupo);
}

BOGrupoNBM& BOProduto::ObBOGrupoNBM() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarGrupoNBM", *m_grupoNBM, "Cd_GrupoNBM", ObVO().Cd_GrupoNBM);
    return *m_grupoNBM;
}

void BOProduto::setObBOGrupoNBM(std::shared_ptr<BOGrupoNBM> grupo)
{
    m_grupoNBM = std::move(grupo);
}

BONaturezaProduto& BOProduto::ObBONaturezaProduto() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarNaturezaProduto", *m_natureza, "Cd_Natureza",
                       ObVO().Cd_Natureza());
    return *m_natureza;
}

void BOProduto::setObBONaturezaProduto(std::shared_ptr<BONaturezaProduto> natureza)
{
    m_natureza = std::move(natureza);
}

// Looked up in the user company's chart, whatever company the record names.
BOContaContabil& BOProduto::ObBOContaMargemContribuicao() const
{
    BOContaContabil& conta = *m_conta;
    const auto empresa = [&] { return sistema().ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(); };
    atualizarRelacionado(
        ObBOSistema(), classe(), "AtualizarContaMargemContribuicao",
        [&] {
            return conta.ObVO().Cd_ContaContabil != ObVO().Cd_ContaMargemContribuicao()
                   || conta.ObVO().Cd_PessoaUsuaria != empresa();
        },
        [&] {
            conta.setObBOSistema(ObBOSistema());
            conta.ObVO().Default();
            conta.ObVO().Cd_PessoaUsuaria = empresa();
            conta.ObVO().Cd_ContaContabil = ObVO().Cd_ContaMargemContribuicao();
            conta.Consultar(true);
        },
        [&] { conta.ObVO().Default(); });
    return conta;
}

void BOProduto::setObBOContaMargemContribuicao(std::shared_ptr<BOContaContabil> conta)
{
    m_conta = std::move(conta);
}

VOProduto& BOProduto::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro, bool Ic_ConsultaUltimoCusto)
{
    return protegido("Consultar", [&]() -> VOProduto& {
        Validar(Tp_EdicaoConsulta);
        dal().Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro, Ic_ConsultaUltimoCusto);
        return ObVO();
    });
}

// The company and a way to find the product always; the rest only when
// writing (an omitted edit type writes).
void BOProduto::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOProduto& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da empresa usuária"));
    falhas.se(vo.Cd_CodBarras.isEmpty() && No_TipoEdicao != Tp_EdicaoInclusao && vo.Cd_Produto == 0,
              QStringLiteral(") É obrigatório informar o código do produto"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Nm_Produto.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar a descrição do produto"));
    falhas.se(vo.Cd_Unidade.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar o código da unidade"));
    regrasDosRelacionados(falhas);
    regrasFiscais(falhas);
}

// A related object is read only when its code is set; an empty name means
// the code names no row.
void BOProduto::regrasDosRelacionados(FalhasDeValidacao& falhas) const
{
    const VOProduto& vo = ObVO();
    if (vo.Cd_GrupoProduto() != 0)
        falhas.se(ObBOGrupoProduto().ObVO().Nm_GrupoProduto.isEmpty(), QStringLiteral(") Grupo de produto inválido"));
    else
        falhas.se(true, QStringLiteral(") É obrigatório informar o grupo de produto"));
    falhas.se(vo.Cd_GrupoNBM != 0 && ObBOGrupoNBM().ObVO().Nm_GrupoNBM.isEmpty(),
              QStringLiteral(") Grupo NBM inválido"));
    if (vo.Cd_Natureza() != 0)
        falhas.se(ObBONaturezaProduto().ObVO().Nm_Natureza.isEmpty(), QStringLiteral(") Natureza inválida"));
    else
        falhas.se(true, QStringLiteral(") É obrigatório informar a natureza"));
    if (vo.Cd_ContaMargemContribuicao() == 0) {
        falhas.se(true, QStringLiteral(") É obrigatório informar a conta margem contribuição"));
        return;
    }
    const VOContaContabil& conta = ObBOContaMargemContribuicao().ObVO();
    if (conta.Nm_ContaContabil.isEmpty())
        falhas.se(true, QStringLiteral(") Conta margem contribuição inválida"));
    else
        falhas.se(conta.Cd_Nivel3 == 0, QStringLiteral(") Conta de margem contribuição inválida, é permitido somente "
                                                       "contas do último nível"));
}

// The situation code is compared as typed, trimmed only for its presence.
void BOProduto::regrasFiscais(FalhasDeValidacao& falhas) const
{
    const VOProduto& vo = ObVO();
    const QString& cst = vo.No_SitTributaria;
    const bool mercadoria = vo.No_Tipo == TipoProdutos;
    const Currency zero, cem = Currency::deInteiro(100);
    falhas.se(cst.trimmed().isEmpty(), QStringLiteral(") É obrigatório informar o código de situação tributária (C.S.T)"));
    falhas.se(mercadoria && !cstDeMercadoria(cst),
              QStringLiteral(") O código de situação tributário (C.S.T) é inválido"));
    falhas.se(vo.No_Tipo == TipoIndefino, QStringLiteral(") É obrigatório informar o tipo do produto"));
    falhas.se(cst.isEmpty() && vo.Tx_Icms == zero, QStringLiteral(") É obrigatório informar a tributação"));
    falhas.se(vo.No_TribPis == naoInformado, QStringLiteral(") É obrigatório informar a tributação de PIS"));
    falhas.se(vo.No_TribCofins == naoInformado, QStringLiteral(") É obrigatório informar a tributação de cofins"));

    const QString isenta = QStringLiteral(") Não é permitido tributação isenta para produto");
    if (vo.No_TribIcms == naoInformado)
        falhas.se(true, QStringLiteral(") É obrigatório informar a tributação de ICMS"));
    else if (vo.No_TribIcms == icmsIsento && mercadoria)
        falhas.se(!confirmar(QStringLiteral("Tem certeza que esse produto é ISENTO de ICMS?")), isenta);
    else if (vo.No_TribIcms == icmsNaoTributado && mercadoria)
        falhas.se(!confirmar(QStringLiteral("Tem certeza que esse produto é NÃO TRIBUTADO ICMS?")), isenta);

    const Currency& base = vo.Tx_BaseCalculo;
    if (cst == QLatin1String("000") && base == zero)
        falhas.se(true, QStringLiteral(") Para produto tributado é obrigatório informar a base de cálculo do ICMS"));
    else if (cst == QLatin1String("000"))
        falhas.se(base != cem, QStringLiteral(") Para produto tributado integralmente a base de cálculo deverá ser 100%"));
    else if (cst == QLatin1String("020"))
        falhas.se(base == zero, QStringLiteral(") Para produto com redução da base de cálculo é obrigatório informar a "
                                               "base de cálculo do ICMS"));
    else if (cst == QLatin1String("060"))
        falhas.se(base != zero, QStringLiteral(") Produto com ICMS cobrado por ST a base de cálculo do ICMS deverá "
                                               "igual a zero"));

    if (vo.Tx_Icms < zero)
        falhas.se(true, QStringLiteral(") Não e permitido alíquota de ICMS negativa"));
    else if (vo.Tx_Icms == zero)
        falhas.se(base > zero, QStringLiteral(") É obrigatório informar a alíquota de ICMS"));
    else
        falhas.se(vo.Tx_Icms > Currency::deInteiro(25), QStringLiteral(") Alíquota de ICMS inválida"));

    if (vo.Vl_Preco == zero)
        falhas.se(vo.Ic_Ativo, QStringLiteral(") É obrigatório informar o preço de venda (Exigencia do Fisco Estadual)"));
    else
        falhas.se(vo.Vl_Preco < zero, QStringLiteral(") Preço de venda inválido"));
}

// Asked on every validation that reaches it; Enter answers No.
bool BOProduto::confirmar(const QString& pergunta) const
{
    return CaixaMensagem::atual().mostrar(pergunta, QStringLiteral("Isento Icms"), vbYesNo, vbQuestion,
                                          vbDefaultButton2)
           == vbYes;
}

bool BOProduto::UltimoEstoqueDeKardexAtualizado(const QDateTime& Dt_InicialDeAtualizacao, float& Qt_Estoque,
                                                float& Vl_CustoMedio, float& Vl_CredIcmsMedio)
{
    return protegido("UltimoEstoqueDeKardexAtualizado", [&] {
        const QString rotulo = QStringLiteral("BOProduto.UltimoEstoqueDeKardexAtualizado");
        sistema().AbrirConexao(rotulo);
        const bool achou =
            dal().UltimoEstoqueDeKardexAtualizado(Dt_InicialDeAtualizacao, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio);
        sistema().FecharConexao(rotulo);
        return achou;
    });
}

// Rewrite, then check: at most four rounds, the checks numbered 0 to 3.
bool BOProduto::AtualizaEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao, bool Ic_AtualizarKardex)
{
    return protegido("AtualizaEstoqueCardex", [&] {
        const QString rotulo = QStringLiteral("BOProduto.AtualizaEstoqueCardex");
        db::Connection& conexao = sistema().ObVO().ConnectionDb();
        bool conferido = false;
        for (int16_t tentativa = 0; !conferido; ++tentativa) {
            float estoque = 0, custo = 0, credito = 0;
            if (!UltimoEstoqueDeKardexAtualizado(Dt_InicialDeAtualizacao, estoque, custo, credito))
                break;
            BOFecDiario fechamento;
            fechamento.setObBOSistema(ObBOSistema());
            fechamento.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria;
            fechamento.AtualizaEstoqueCardex(Dt_InicialDeAtualizacao, ObVO().Cd_Produto, estoque, custo, credito,
                                             Ic_AtualizarKardex);
            sistema().AbrirConexao(rotulo);
            conexao.setCommandTimeout(tempoDaConferencia);
            QString resultado;
            conferido = fechamento.ConferirCalculoEstoque(Dt_InicialDeAtualizacao, ObVO().Cd_Produto, resultado,
                                                          tentativa);
            if (!conferido) {
                conexao.setCommandTimeout(tempoPadrao);
                sistema().FecharConexao(rotulo);
            }
            if (tentativa >= ultimaTentativa)
                break;
        }
        sistema().FecharConexao(rotulo);
        return conferido;
    });
}

// Check, then rewrite: at most four checks and four rewrites. The day-closing
// object keeps company 0, so its rewrite removes no ledger row.
bool BOProduto::ConferirECorrigirEstoqueCardex(const QDateTime& Dt_InicialDeAtualizacao)
{
    if (!ObVO().Ic_MostrarEstoque)
        return false;
    return protegido("ConferirECorrigirEstoqueCardex", [&] {
        const QString rotulo = QStringLiteral("BOProduto.ConferirECorrigirEstoqueCardex");
        sistema().AbrirConexao(rotulo);
        Consultar(false, true);
        BOFecDiario fechamento;
        fechamento.setObBOSistema(ObBOSistema());
        bool conferido = false;
        for (int16_t tentativa = 0;; ++tentativa) {
            float estoque = 0, custo = 0, credito = 0;
            if (!UltimoEstoqueDeKardexAtualizado(Dt_InicialDeAtualizacao, estoque, custo, credito))
                break;
            QString resultado;
            conferido = fechamento.ConferirCalculoEstoque(Dt_InicialDeAtualizacao, ObVO().Cd_Produto, resultado,
                                                          tentativa);
            if (conferido)
                break;
            fechamento.AtualizaEstoqueCardex(Dt_InicialDeAtualizacao, ObVO().Cd_Produto, estoque, custo, credito, true);
            if (tentativa >= ultimaTentativa)
                break;
        }
        sistema().FecharConexao(rotulo);
        return conferido;
    });
}

db::Recordset BOProduto::rsEstoque(const QDateTime& Dt_Movimento)
{
    return protegido("rsEstoque", [&] { return dal().rsEstoque(Dt_Movimento); });
}

db::Recordset BOProduto::rsKardex(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return protegido("rsKardex", [&] { return dal().rsKardex(Dt_Inicial, Dt_Final); });
}

db::Recordset BOProduto::rsKardexNegativo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return protegido("rsKardexNegativo", [&] { return dal().rsKardexNegativo(Dt_Inicial, Dt_Final); });
}

// One value of the first row of a query, read under the member's bracket;
// no row or a Null gives 0.
float BOProduto::lerUmValor(const char* membro, const QString& campo,
                            db::Recordset (DALProduto::*consulta)(const QDateTime&), const QDateTime& data)
{
    return protegido(membro, [&] {
        const QString rotulo = QStringLiteral("BOProduto.") + QLatin1String(membro);
        sistema().AbrirConexao(rotulo);
        db::Recordset rs = (dal().*consulta)(data);
        sistema().FecharConexao(rotulo);
        if (rs.Eof())
            return 0.0f;
        const Variant valor = rs.valor(campo);
        return valor.ehNull() ? 0.0f : valor.paraSingle();
    });
}

float BOProduto::QuantidadeEstoqueEmDeterminadaData(const QDateTime& Dt_Movimento)
{
    return lerUmValor("QuantidadeEstoqueEmDeterminadaData", QStringLiteral("Qt_Estoque"), &DALProduto::rsEstoque,
                      Dt_Movimento);
}

float BOProduto::SomaDeAbastecimentoDoDiaBaixadoEmOutraData(const QDateTime& Dt_Termino)
{
    return lerUmValor("SomaDeAbastecimentoDoDiaBaixadoEmOutraData", QStringLiteral("SomaDeQt_Litros"),
                      &DALProduto::rsSomaDeAbastecimentoDoDiaBaixadoEmOutraData, Dt_Termino);
}

float BOProduto::SomaDeAbastecimentoDeOutraDataBaixadoNoDia(const QDateTime& Dt_Termino)
{
    return lerUmValor("SomaDeAbastecimentoDeOutraDataBaixadoNoDia", QStringLiteral("SomaDeQt_Litros"),
                      &DALProduto::rsSomaDeAbastecimentoDeOutraDataBaixadoNoDia, Dt_Termino);
}

float BOProduto::SomaDeAbastecimentoAindaNoKardex(const QDateTime& Dt_Termino)
{
    return lerUmValor("SomaDeAbastecimentoAindaNoKardex", QStringLiteral("SomaDeQt_Litros"),
                      &DALProduto::rsSomaDeAbastecimentoAindaNoKardex, Dt_Termino);
}
