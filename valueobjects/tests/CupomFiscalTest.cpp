#include "Erro.h"
#include "PropriedadesDoRegistro.h"
#include "VOCupomFiscal.h"
#include "VOItemCupomFiscal.h"

namespace {

using T = VarType;

const ListaEsperada propriedadesCupom = {
    {"Cd_PessoaUsuaria", T::Long}, {"Id_CampoExtraCF", T::String}, {"Cd_SequenciaNotaServico", T::Long},
    {"Vl_Cancelamentos", T::Currency}, {"Vl_SubTrib", T::Currency}, {"Vl_Isentas", T::Currency},
    {"Vl_NaoTributadoICMS", T::Currency}, {"Qt_ContReducoes", T::Long}, {"Vl_GTotal", T::Currency},
    {"Fl_IssRetido", T::Boolean}, {"Tx_Iss", T::Currency}, {"Nm_IdCliente", T::String},
    {"Cd_FuncionarioEfeFechamento", T::Long}, {"Dt_EfeFechamento", T::Date}, {"Cd_Caixa", T::Long},
    {"No_Requisicao", T::Long}, {"Cd_Cfop", T::String}, {"Dt_Vencimento", T::Date},
    {"Cd_ContaAReceber", T::Long}, {"FL_Fechada", T::String}, {"Dt_Fechamento", T::Date},
    {"No_NF", T::Long}, {"Tp_ImpNf", T::Long}, {"No_Km", T::Long},
    {"Cd_Veiculo", T::String}, {"Cd_Cliente", T::Long}, {"Tp_Venda", T::Long},
    {"Vl_TotalLiquido", T::Currency}, {"Vl_IssRetido", T::Currency}, {"Vl_DesAcr", T::Currency},
    {"Vl_Total", T::Currency}, {"Vl_Iss", T::Currency}, {"Vl_BasCalIss", T::Currency},
    {"Vl_TotSer", T::Currency}, {"Vl_Icms", T::Currency}, {"Vl_BasCalIcms", T::Currency},
    {"Vl_TotProd", T::Currency}, {"Cd_Funcionario", T::Long}, {"Hr_Emissao", T::String},
    {"Dt_Emissao", T::Date}, {"No_CupomFiscal", T::Long}, {"No_ContadorCupomFiscal", T::Long},
    {"No_Impressora", T::Byte}, {"Vl_LimiteCredito", T::Currency}, {"Ic_CupomConcluido", T::Boolean},
    {"Cd_SequenciaNotaCupom", T::Long}, {"Ic_BaixaAutomatica", T::Boolean}, {"Vl_DescontoCF", T::Currency},
    {"Cd_Vendedor", T::Long}, {"Dt_Movimento", T::Date}, {"Id_Empenho", T::String},
    {"Dt_Conclusao", T::Date},
};

const ListaEsperada propriedadesItem = {
    {"Cd_PessoaUsuaria", T::Long}, {"Cd_SisTubulacao", T::Byte}, {"Cd_LancamentoCardex", T::Long},
    {"Cd_Abastecimento", T::Long}, {"No_TribIcms", T::String}, {"Tx_BaseCalculo", T::Single},
    {"Tx_Icms", T::Single}, {"Cd_Unidade", T::String}, {"No_SitTributaria", T::String},
    {"Vl_AltDig", T::Currency}, {"Vl_AltAut", T::Currency}, {"Vl_UnitVenda", T::Currency},
    {"Vl_UnitTabela", T::Currency}, {"Qt_Unidade", T::Double}, {"No_Item", T::Byte},
    {"Cd_Produto", T::Long}, {"Dt_Emissao", T::Date}, {"No_CupomFiscal", T::Long},
    {"No_Impressora", T::Byte}, {"Cd_PonVen", T::Long}, {"Cd_Cfop", T::String},
    {"Cd_CompCFOP", T::String}, {"Cd_Bomba", T::Byte}, {"Vl_ComissaoVendedor", T::Currency},
    {"Qt_KmPorLitro", T::Currency}, {"No_Tipo", T::Byte},
};

INSTANCIAR_PROPRIEDADES_DO_REGISTRO(
    Cupom,
    RegistroEsperado{"VOCupomFiscal", criarRegistro<VOCupomFiscal>(), propriedadesCupom,
                     {{"Tp_ImpNf", Tp_ImpNfEnumNao}, {"Tp_Venda", Tp_VendaACreditoPlaca}},
                     {"Dt_Movimento", "Dt_Conclusao"}, {}, {"Dt_Emissao"},
                     {eventoDe<VOCupomFiscal, &VOCupomFiscal::mudouCliente>(),
                      eventoDe<VOCupomFiscal, &VOCupomFiscal::mudouDescontoCF>()}},
    RegistroEsperado{"VOItemCupomFiscal", criarRegistro<VOItemCupomFiscal>(), propriedadesItem,
                     {{"No_Tipo", uint8_t(TipoProdutos)}}, {"Cd_Bomba"}, {}, {},
                     {eventoDe<VOItemCupomFiscal, &VOItemCupomFiscal::mudouProduto>()}});

// A change event: after each assignment, what its listener has read so far.
struct CasoEvento {
    const char* nome;
    CriarRegistro criar;
    const char* propriedade;
    AcharEvento evento;
    bool avisaValorIgual;
    Variant valor;  // any value but the zero the record starts with
};

void PrintTo(const CasoEvento& c, std::ostream* os) { *os << c.nome; }

class EventoDeMudanca : public testing::TestWithParam<CasoEvento> {};

TEST_P(EventoDeMudanca, AvisaDepoisDeGuardarQuandoDeveENuncaNoDefault)
{
    const CasoEvento& c = GetParam();
    const auto r = c.criar();
    const QString prop = QString::fromLatin1(c.propriedade);
    const Variant zero = r->obter(prop);
    std::vector<Variant> vistos;
    c.evento(*r).conectar([&] { vistos.push_back(r->obter(prop)); });

    struct Passo {
        Variant dado;
        bool muda;
    };
    const Passo passos[] = {{zero, false}, {c.valor, true}, {c.valor, false}, {zero, true}, {c.valor, true}};
    std::vector<Variant> esperado;
    for (const Passo& p : passos) {
        r->definir(prop, p.dado);
        if (p.muda || c.avisaValorIgual)
            esperado.push_back(p.dado);
        EXPECT_EQ(vistos, esperado) << "depois de " << p.dado.paraString().toStdString();
    }

    r->Default();
    EXPECT_EQ(r->obter(prop), zero);
    EXPECT_EQ(vistos, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    , EventoDeMudanca,
    testing::Values(
        CasoEvento{"Cliente", criarRegistro<VOCupomFiscal>(), "Cd_Cliente",
                   eventoDe<VOCupomFiscal, &VOCupomFiscal::mudouCliente>(), true, int32_t(5)},
        CasoEvento{"DescontoCF", criarRegistro<VOCupomFiscal>(), "Vl_DescontoCF",
                   eventoDe<VOCupomFiscal, &VOCupomFiscal::mudouDescontoCF>(), true, Currency::deUnidades(25000)},
        CasoEvento{"Produto", criarRegistro<VOItemCupomFiscal>(), "Cd_Produto",
                   eventoDe<VOItemCupomFiscal, &VOItemCupomFiscal::mudouProduto>(), false, int32_t(10)}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(VOCupomFiscal, DataDeEmissaoGuardaSoODia)
{
    const struct {
        QDateTime dado;
        QDateTime guardado;
    } casos[] = {
        {QDateTime(QDate(2009, 3, 14), QTime(17, 45)), QDateTime(QDate(2009, 3, 14), QTime(0, 0))},
        {QDateTime(QDate(2009, 3, 14), QTime(23, 59, 59, 999)), QDateTime(QDate(2009, 3, 14), QTime(0, 0))},
        {Data::zero(), Data::zero()},
        {Data::zero().addSecs(3600), Data::zero()},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), QDateTime(QDate(1899, 12, 29), QTime(0, 0))},
    };
    for (const auto& c : casos) {
        VOCupomFiscal r;
        r.setDt_Emissao(c.dado);
        EXPECT_EQ(r.Dt_Emissao(), c.guardado) << c.dado.toString().toStdString();
        r.definir(u"dt_emissao", c.dado);
        EXPECT_EQ(r.obter(u"Dt_Emissao").paraData(), c.guardado);
    }
}

TEST(VOItemCupomFiscal, ErroDeQuemOuveOProdutoChegaAQuemAtribuiComOCodigoGuardado)
{
    VOItemCupomFiscal r;
    r.mudouProduto.conectar([] { throw Erro(ErroNumero::RegistroNaoEncontrado, QStringLiteral("Registro nao encontrado")); });
    try {
        r.definir(u"Cd_Produto", int32_t(10));
        FAIL() << "esperado o erro de quem ouve";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    }
    EXPECT_EQ(r.Cd_Produto(), 10);
}

}  // namespace
