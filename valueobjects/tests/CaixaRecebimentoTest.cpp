#include "ContratoDeRegistro.h"
#include "ErroLancado.h"

#include "Data.h"
#include "Erro.h"
#include "VOCaixa.h"
#include "VOCaixaGeral.h"
#include "VODivergenciaCaixa.h"
#include "VOLanCaixaGeral.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"
#include "VOTipoCaixa.h"
#include "VOTipoDivergenciaCaixa.h"
#include "VOTipoRecebimento.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOCaixa",
     .criar = criar<VOCaixa>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Fl_Conferido", Byte},
                 {"Cd_TipoCaixa", Byte},
                 {"Vl_Comissao", Money},
                 {"Vl_Resultado", Money},
                 {"Vl_DebOutroCaixa", Money},
                 {"Vl_CredOutroCaixa", Money},
                 {"Vl_Diferenca", Money},
                 {"Vl_TotDebitos", Money},
                 {"Vl_TotServicos", Money},
                 {"Vl_TotProdutosVend", Money},
                 {"Vl_TotCombustiveisVend", Money},
                 {"Vl_TotContasRec", Money},
                 {"Vl_VendaCredito", Money},
                 {"Vl_Recebimentos", Money},
                 {"Cd_Caixa", Long},
                 {"Cd_Situacao", Enum},
                 {"Hr_Fechamento", Texto},
                 {"Dt_Fechamento", Date},
                 {"Hr_Abertura", Texto},
                 {"Dt_Abertura", Date},
                 {"No_Sequencial", Byte},
                 {"Cd_Funcionario", Long},
                 {"Fl_VendaCredito", Byte},
                 {"Fl_Recebimentos", Byte},
                 {"Fl_TotContasRec", Byte},
                 {"Fl_TotCombustiveisVendidos", Byte},
                 {"Fl_TotServicos", Byte},
                 {"Fl_TotProdutosVend", Byte},
                 {"Vl_AbastecimentosPendentes", Money},
                 {"Vl_TotCreditos", Money},
                 {"Vl_FaltaSangria", Money},
                 {"Vl_SobraSangria", Money},
                 {"Vl_Suprimento", Money},
                 {"Vl_DescontoCF", Money},
                 {"Vl_OutrosCreditos", Money},
                 {"Vl_OutrosDebitos", Money}},
     .padroes = {{"Cd_Situacao", 1}},
     .mantidos = {"Vl_TotCombustiveisVend", "Fl_VendaCredito", "Fl_Recebimentos", "Fl_TotContasRec",
                  "Fl_TotCombustiveisVendidos", "Fl_TotServicos", "Fl_TotProdutosVend", "Vl_AbastecimentosPendentes",
                  "Vl_TotCreditos", "Vl_Suprimento"},
     .eventos = {{"Cd_Funcionario", evento<VOCaixa, &VOCaixa::mudouFuncionario>(), true}}},
    {.nome = "VORecebimento",
     .criar = criar<VORecebimento>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Dt_Emissao", Date},
                 {"No_CupomFiscal", Long},
                 {"No_Impressora", Byte},
                 {"Cd_Caixa", Long},
                 {"Cd_Funcionario", Long},
                 {"Dt_Lancamento", Date},
                 {"Tx_MoraRec", Money},
                 {"Vl_JurosRec", Money},
                 {"Vl_Amortizacao", Money},
                 {"Qt_DiasAtraso", Int},
                 {"Vl_Recebimento", Money},
                 {"Dt_Recebimento", Date},
                 {"Cd_CgcCpf1", Texto},
                 {"Cd_CgcCpf0", Texto},
                 {"Cd_Tipo1", Byte},
                 {"Cd_Tipo0", Byte},
                 {"Tp_Operacao", Byte},
                 {"Nm_IdDocumentoRec", Texto},
                 {"Cd_ContaRec", Texto},
                 {"Cd_AgenciaRec", Int},
                 {"Cd_BancoRec", Int},
                 {"Cd_Cmc7Rec", Texto},
                 {"Cd_TipoRecebimento", Byte},
                 {"No_DocDebito", Long},
                 {"Tp_DocDebito", Byte},
                 {"No_Recebimento", Long},
                 // ObVORecebimentoCupom, a record, is held outside the property table.
                 {"No_Sangria", Long},
                 {"Dt_VencPro", Date},
                 {"Fl_LiberarXdiasJuros", Byte},
                 {"Ic_CreditarJuros", Bool},
                 {"Ic_Suprimento", Bool},
                 {"Ic_AjusteTipoRecebimento", Bool}},
     .padroes = {{"Cd_CgcCpf0", "0"}},
     .mantidos = {"Dt_Emissao", "No_CupomFiscal", "No_Impressora"},
     .eventos = {{"Cd_TipoRecebimento", evento<VORecebimento, &VORecebimento::mudouTipoRecebimento>(), true}}},
    {.nome = "VOTipoRecebimento",
     .criar = criar<VOTipoRecebimento>(),
     .colunas = {{"Cd_TipoRecebimento", Long},
                 {"Nm_Mensagem", Texto},
                 {"Fl_SomarNoFaturamento", Bool},
                 {"Fl_eCheque", Bool},
                 {"Fl_eTefCRT", Bool},
                 {"Fl_eTecBanCRT", Bool},
                 {"Fl_eTecBanCHQ", Bool},
                 {"Fl_eTefCHQ", Bool},
                 {"Fl_DisCobranca", Bool},
                 {"Fl_DisNaVenda", Bool},
                 {"Fl_AvisarParaAnotaNUmero", Bool},
                 {"Fl_AceitarDuplicidade", Bool},
                 {"Fl_AceitarDataPassada", Bool},
                 {"Fl_AceitarDataAtual", Bool},
                 {"Fl_AceitarDataFutura", Bool},
                 {"Fl_AceitarValorPositivo", Bool},
                 {"Fl_AceitarValorNegativo", Bool},
                 {"Fl_DigOperacao", Bool},
                 {"Fl_DigNumero", Bool},
                 {"Fl_DigConta", Bool},
                 {"Fl_DigAgencia", Bool},
                 {"Fl_DigBanco", Bool},
                 {"Fl_DigCmc7", Bool},
                 {"Nm_TipoRecebimento", Texto},
                 {"Fl_DisParaSuprimento", Bool},
                 {"No_TipoVencimento", Enum},
                 {"No_TipoPagamento", Enum},
                 {"Fl_PermitirTrocoNaVenda", Bool},
                 {"Ic_ExigirRecebimentoMesmoValorCompra", Bool},
                 {"Vl_AdmitidoDiferencaValorCompraERecebimento", Money}},
     .mantidos = {"Fl_DisParaSuprimento"}},
    {.nome = "VOTipoCaixa",
     .criar = criar<VOTipoCaixa>(),
     .colunas = {{"Nm_TipoCaixa", Texto},
                 {"Cd_TipoCaixa", Long}}},
    {.nome = "VOCaixaGeral",
     .criar = criar<VOCaixaGeral>(),
     .colunas = {{"Cd_PessoaUsuaria", Long}}},
    {.nome = "VOLanCaixaGeral",
     .criar = criar<VOLanCaixaGeral>(),
     .colunas = {{"Vl_Saldo", Money},
                 {"Vl_Lancamento", Money},
                 {"Ds_Historico", Texto},
                 {"No_LancamentoCaixaGeral", Long},
                 {"Dt_Lancamento", Date},
                 {"Cd_PessoaUsuaria", Long},
                 {"Fl_Digitado", Bool},
                 {"Ic_LancamentoFeitoPeloSistema", Bool},
                 {"Cd_Caixa", Long}},
     .padroes = {{"Fl_Digitado", true}},
     .calculados = {{"Fl_Digitado", SemEscrita}}},
    {.nome = "VODivergenciaCaixa",
     .criar = criar<VODivergenciaCaixa>(),
     .colunas = {{"Ds_Divergencia", Texto},
                 {"Vl_Divergencia", Money},
                 {"Cd_TipoDivergenciaCaixa", Long},
                 {"Cd_Caixa", Long}}},
    {.nome = "VOTipoDivergenciaCaixa",
     .criar = criar<VOTipoDivergenciaCaixa>(),
     .colunas = {{"No_NaturezaDivergencia", Enum},
                 {"Ds_DivergenciaCaixa", Texto},
                 {"Cd_TipoDivergenciaCaixa", Long}},
     .padroes = {{"No_NaturezaDivergencia", 2}}},
};

CONTRATO_INSTANCIAR(Caixa, registros);

QDateTime emissao(int dia) { return Data::civil(QDate(2024, 3, dia), QTime(9, 30)); }

TEST(VORecebimento, LinkDoCupomNasceNaPrimeiraLeituraEFicaOMesmo)
{
    VORecebimento r;
    EXPECT_EQ(r.obter(u"No_CupomFiscal"), Variant(int32_t(0)));
    const auto link = r.ObVORecebimentoCupom();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(r.ObVORecebimentoCupom(), link);
    EXPECT_EQ(link->No_Recebimento, 0);
    EXPECT_EQ(link->Dt_Emissao, Data::zero());
}

TEST(VORecebimento, CamposDoCupomSaoOsDoLink)
{
    VORecebimento r;
    r.setDt_Emissao(emissao(4));
    r.definir(u"No_CupomFiscal", int32_t(123456));
    r.setNo_Impressora(2);
    const auto link = r.ObVORecebimentoCupom();
    EXPECT_EQ(link->Dt_Emissao, emissao(4));
    EXPECT_EQ(link->No_CupomFiscal, 123456);
    EXPECT_EQ(link->No_Impressora, 2);

    link->No_CupomFiscal = 77;
    EXPECT_EQ(r.No_CupomFiscal(), 77);
    EXPECT_EQ(link->Cd_PessoaUsuaria, 0) << "o recebimento nunca escreve a empresa do link";
}

TEST(VORecebimento, NumeroVaiAoLinkEDefaultZeraSoODoRecebimento)
{
    VORecebimento r;
    r.setDt_Emissao(emissao(5));
    r.setNo_CupomFiscal(42);
    r.setNo_Impressora(3);
    r.definir(u"No_Recebimento", int32_t(7));
    EXPECT_EQ(r.No_Recebimento(), 7);
    EXPECT_EQ(r.ObVORecebimentoCupom()->No_Recebimento, 7);

    r.Default();
    EXPECT_EQ(r.No_Recebimento(), 0);
    EXPECT_EQ(r.ObVORecebimentoCupom()->No_Recebimento, 7);
    EXPECT_EQ(r.Dt_Emissao(), emissao(5));
    EXPECT_EQ(r.No_CupomFiscal(), 42);
    EXPECT_EQ(r.No_Impressora(), 3);
}

TEST(VORecebimento, OutroLinkTrocaOCupomMasNaoONumero)
{
    VORecebimento r;
    r.setNo_Recebimento(7);
    const auto primeiro = r.ObVORecebimentoCupom();
    auto outro = std::make_shared<VORecebimentoCupom>();
    outro->No_Recebimento = 99;
    outro->Dt_Emissao = emissao(6);
    outro->No_CupomFiscal = 555;
    outro->No_Impressora = 4;

    r.setObVORecebimentoCupom(outro);
    EXPECT_EQ(r.ObVORecebimentoCupom(), outro);
    EXPECT_EQ(r.Dt_Emissao(), emissao(6));
    EXPECT_EQ(r.No_CupomFiscal(), 555);
    EXPECT_EQ(r.No_Impressora(), 4);
    EXPECT_EQ(r.No_Recebimento(), 7);
    EXPECT_EQ(primeiro->No_Recebimento, 7) << "nada é copiado ao trocar o link";
    EXPECT_EQ(outro->No_Recebimento, 99);
}

TEST(VORecebimento, SemLinkALeituraCriaUmNovo)
{
    VORecebimento r;
    r.setNo_Impressora(5);
    const auto anterior = r.ObVORecebimentoCupom();
    r.setObVORecebimentoCupom(nullptr);
    EXPECT_EQ(r.No_Impressora(), 0);
    EXPECT_NE(r.ObVORecebimentoCupom(), anterior);
    EXPECT_EQ(anterior->No_Impressora, 5);
}

TEST(VORecebimento, LinkCompartilhadoMostraAEscritaDeUmEmOutro)
{
    VORecebimento a, b;
    b.setObVORecebimentoCupom(a.ObVORecebimentoCupom());
    a.setNo_CupomFiscal(321);
    EXPECT_EQ(b.No_CupomFiscal(), 321);
}

// The types' codes are longs, the shift and the receipt hold them in a byte:
// a code above 255 fails with overflow, keeps the code held and announces
// nothing.
TEST(CodigoDeTipoEmByte, AcimaDe255FalhaComOverflow)
{
    VORecebimento recebimento;
    VOCaixa caixa;
    const struct {
        ObjetoValor& registro;
        const char* propriedade;
    } casos[] = {{recebimento, "Cd_TipoRecebimento"}, {caixa, "Cd_TipoCaixa"}};
    int anuncios = 0;
    recebimento.mudouTipoRecebimento.conectar([&] { ++anuncios; });
    for (const auto& c : casos) {
        const QString nome = QString::fromLatin1(c.propriedade);
        c.registro.definir(nome, int32_t(255));
        EXPECT_EQ(teste::numeroDoErro([&] { c.registro.definir(nome, int32_t(256)); }), ErroNumero::Overflow)
            << c.propriedade;
        EXPECT_EQ(c.registro.obter(nome), Variant(uint8_t(255))) << c.propriedade;
    }
    EXPECT_EQ(anuncios, 1);
}

TEST(VOLanCaixaGeral, DigitadoEhONaoDoFeitoPeloSistema)
{
    VOLanCaixaGeral r;
    EXPECT_EQ(r.obter(u"Fl_Digitado"), Variant(true));
    r.definir(u"Ic_LancamentoFeitoPeloSistema", true);
    EXPECT_EQ(r.obter(u"Fl_Digitado"), Variant(false));
    EXPECT_EQ(teste::numeroDoErro([&] { r.definir(u"Fl_Digitado", true); }), ErroNumero::PropriedadeSemLet);
    EXPECT_TRUE(r.Ic_LancamentoFeitoPeloSistema);
    r.Default();
    EXPECT_TRUE(r.Fl_Digitado());
}

}  // namespace
}  // namespace contrato
