#include "ContratoDeRegistro.h"
#include "ErroLancado.h"

#include "VOCliente.h"
#include "VOPessoa.h"

#include <limits>

namespace contrato {
namespace {

const Currency Ilimitado = Currency::deUnidades(999'999'999'900);  // 99999999.99

const std::vector<Registro> registros = {
    {.nome = "VOCliente",
     .criar = criar<VOCliente>(),
     .colunas = {
     {"Fl_IssRetido", Bool}, {"Cd_BairroCob", Long}, {"Ds_ComplementoCob", Texto}, {"No_ImovelCob", Long},
     {"Cd_LogradouroCob", Long}, {"Cd_Bairro", Long}, {"Ds_Complemento", Texto}, {"No_Imovel", Long},
     {"Cd_Logradouro", Long}, {"Dt_FundNasc", Date}, {"Cd_Telefone", Texto}, {"Cd_IEstRg", Texto},
     {"Cd_Ep", Texto}, {"Cd_EpCob", Texto}, {"Nm_Filiacao", Texto}, {"Cd_CgcCpf", Texto},
     {"No_TipoPessoa", Byte}, {"Nm_Fantasia", Texto}, {"Nm_Pessoa", Texto}, {"Ic_MascaraCampoExtraCF", Texto},
     {"Te_LblCampoExtraCF", Texto}, {"Fl_DigCampoExtraCF", Enum}, {"Nm_EMailAtualizacao", Texto},
     {"Nm_EMailContasPagar", Texto}, {"Fl_SempreConsultarCheque", Byte}, {"Fl_ChequeTerceiro", Byte},
     {"Fl_ChequeEmissaoPreDatado", Byte}, {"Fl_ChequeEmissao", Byte}, {"Fl_CupomAssinado", Byte},
     {"Tx_AcrNF", Money}, {"Tx_AcrPag", Money}, {"Tx_DesPag", Money}, {"Tx_DesNf", Money},
     {"Tl_RefPes3", Texto}, {"Tl_RefPes2", Texto}, {"Tl_RefPes1", Texto}, {"Tl_RefCom3", Texto},
     {"Tl_RefCom2", Texto}, {"Tl_RefCom1", Texto}, {"Tl_RefBan3", Texto}, {"Tl_RefBan2", Texto},
     {"TL_RefBan1", Texto}, {"Vl_Salario", Money}, {"Vl_Limite", Money}, {"Fl_ProAdmCobranca", Byte},
     {"Fl_CanCredito", Byte}, {"Fl_BloqAutCredito", Byte}, {"Fl_CarCob3", Byte}, {"Fl_CarCob2", Byte},
     {"Fl_CarCob1", Byte}, {"Nm_RefPes3", Texto}, {"Nm_RefPes2", Texto}, {"Nm_RefPes1", Texto},
     {"Nm_RefCom3", Texto}, {"Nm_RefCom2", Texto}, {"Nm_RefCom1", Texto}, {"Nm_RefBan3", Texto},
     {"Nm_RefBan2", Texto}, {"Nm_RefBan1", Texto}, {"Nm_Observacao", Texto}, {"Nm_InfFreAba", Texto},
     {"No_TipoPagamento", Byte}, {"Cd_CarCob", Long}, {"No_SituacaoCredito", Enum}, {"Cd_Pag", Int},
     {"No_TipoEnvioNF", Enum}, {"Cd_Cliente", Long}, {"Cd_PessoaUsuaria", Long}, {"Vl_AcumuloTotal", Money},
     {"Vl_AcumuloFaturado", Money}, {"Vl_AcumuloAFaturar", Money}, {"Vl_AcumuloChequeTerceiro", Money},
     {"Vl_AcumuloChequeEmitente", Money}, {"Vl_LimiteDisponivel", Money}, {"Ic_ClienteTemLimite", Bool},
     {"Cd_Pessoa", Long}, {"Cd_UF", Long}, {"Cd_UFCob", Long}, {"Cd_Cidade", Long}, {"Cd_CidadeCob", Long},
     {"Ds_SiglaUF", Texto}, {"Nm_Cidade", Texto}, {"Nm_Bairro", Texto}, {"Ds_Endereco", Texto},
     {"Ds_ObservacaoNfFatura", Texto}, {"No_RestricaoDeVenda", Enum}, {"Ic_DestacarIcmsST", Bool},
     {"Ic_ExigirHodometroNaVenda", Bool}, {"Cd_GrupoCliente", Long}, {"No_LayOutArqImpCartoes", Enum}
     },
     .padroes = {{"Fl_SempreConsultarCheque", uint8_t(1)},
                 {"No_SituacaoCredito", SituacaoCreditoADefinir},
                 {"No_RestricaoDeVenda", TodosDesdeQueNaoConsteProibicao},
                 {"Vl_LimiteDisponivel", Ilimitado}},
     .mantidos = {"Ic_ExigirHodometroNaVenda"},
     .calculados = {{"Vl_AcumuloTotal", SemEscrita},
                    {"Vl_LimiteDisponivel", SemEscrita},
                    {"Ic_ClienteTemLimite", SemEscrita}},
     .mesmoValor = {{"Cd_Cliente", "Cd_Pessoa"}},
     .eventos = {{"Cd_Bairro", evento<VOCliente, &VOCliente::mudouBairro>(), true},
                 {"Cd_Logradouro", evento<VOCliente, &VOCliente::mudouLogradouro>(), true},
                 {"Cd_BairroCob", evento<VOCliente, &VOCliente::mudouBairroCob>(), true},
                 {"Cd_LogradouroCob", evento<VOCliente, &VOCliente::mudouLogradouroCob>(), true},
                 {"Cd_Cliente", evento<VOCliente, &VOCliente::mudouCliente>(), false},
                 {"Cd_Pag", evento<VOCliente, &VOCliente::mudouConPag>(), false}}},
    {.nome = "VOPessoa",
     .criar = criar<VOPessoa>(),
     .colunas = {
     {"Fl_IssRetido", Bool}, {"Cd_BairroCob", Long}, {"Ds_ComplementoCob", Texto}, {"No_ImovelCob", Long},
     {"Cd_LogradouroCob", Long}, {"Cd_Bairro", Long}, {"Ds_Complemento", Texto}, {"No_Imovel", Long},
     {"Cd_Logradouro", Long}, {"Dt_FundNasc", Date}, {"Cd_Telefone", Texto}, {"Cd_IEstRg", Texto},
     {"Cd_Ep", Texto}, {"Cd_EpCob", Texto}, {"Nm_Filiacao", Texto}, {"Cd_CgcCpf", Texto},
     {"No_TipoPessoa", Byte}, {"Nm_Fantasia", Texto}, {"Nm_Pessoa", Texto}, {"Cd_Pessoa", Long},
     {"Dt_Inclusao", Date}
     },
     .mantidos = {"Dt_Inclusao"},
     .eventos = {{"Cd_Bairro", evento<VOPessoa, &VOPessoa::mudouBairro>(), false},
                 {"Cd_Logradouro", evento<VOPessoa, &VOPessoa::mudouLogradouro>(), false}}},
};

CONTRATO_INSTANCIAR(Pessoa, registros);

Currency reais(int64_t v) { return Currency::deInteiro(v); }

struct CasoCredito {
    Currency limite, faturado, aFaturar, chequeTerceiro, chequeEmitente;
    Currency total, disponivel;
    bool temLimite;
};

TEST(VOCliente, CreditoCalculadoDasAcumulacoes)
{
    const CasoCredito casos[] = {
        {reais(0), reais(300), reais(200), reais(400), reais(250), reais(1150), Ilimitado, false},
        {reais(1000), reais(300), reais(200), reais(400), reais(250), reais(1150), reais(-150), true},
        {reais(-10), reais(300), reais(200), reais(400), reais(250), reais(1150), reais(-1160), true},
        {reais(1000), reais(0), reais(0), reais(0), reais(0), reais(0), reais(1000), true},
        {Currency::deUnidades(1), reais(0), reais(0), reais(0), reais(0), reais(0), Currency::deUnidades(1), true},
        // a credit in the accumulations widens what is left
        {reais(100), reais(-50), reais(0), reais(0), reais(20), reais(-30), reais(130), true},
    };
    for (const CasoCredito& c : casos) {
        VOCliente r;
        r.Vl_Limite = c.limite;
        r.Vl_AcumuloFaturado = c.faturado;
        r.Vl_AcumuloAFaturar = c.aFaturar;
        r.Vl_AcumuloChequeTerceiro = c.chequeTerceiro;
        r.Vl_AcumuloChequeEmitente = c.chequeEmitente;
        SCOPED_TRACE(c.limite.paraTextoSql().toStdString());
        EXPECT_EQ(r.Vl_AcumuloTotal(), c.total);
        EXPECT_EQ(r.Vl_LimiteDisponivel(), c.disponivel);
        EXPECT_EQ(r.Ic_ClienteTemLimite(), c.temLimite);
        EXPECT_EQ(r.obter(u"Vl_LimiteDisponivel"), Variant(c.disponivel));
    }
}

TEST(VOCliente, CreditoNaoFicaGuardado)
{
    VOCliente r;
    r.Vl_Limite = reais(1000);
    r.Vl_AcumuloAFaturar = reais(400);
    EXPECT_EQ(r.Vl_LimiteDisponivel(), reais(600));
    r.Vl_AcumuloChequeEmitente = reais(700);
    EXPECT_EQ(r.Vl_AcumuloTotal(), reais(1100));
    EXPECT_EQ(r.Vl_LimiteDisponivel(), reais(-100));
    r.Vl_Limite = Currency();
    EXPECT_FALSE(r.Ic_ClienteTemLimite());
    EXPECT_EQ(r.Vl_LimiteDisponivel(), Ilimitado);
}

TEST(VOCliente, CreditoForaDaFaixaDoDinheiroFalhaComOverflow)
{
    const Currency maximo = Currency::deUnidades(std::numeric_limits<int64_t>::max());
    VOCliente r;
    r.Vl_AcumuloFaturado = maximo;
    r.Vl_AcumuloChequeEmitente = Currency::deUnidades(1);
    r.Vl_Limite = reais(1000);
    EXPECT_EQ(teste::numeroDoErro([&] { r.Vl_AcumuloTotal(); }), ErroNumero::Overflow);
    EXPECT_EQ(teste::numeroDoErro([&] { r.obter(u"Vl_LimiteDisponivel"); }), ErroNumero::Overflow);
    EXPECT_EQ(r.Vl_AcumuloFaturado, maximo);
    EXPECT_EQ(r.Vl_Limite, reais(1000));

    // Without a limit the accumulations are not even added.
    r.Vl_Limite = Currency();
    EXPECT_EQ(r.Vl_LimiteDisponivel(), Ilimitado);

    // A limit minus the total out of range fails the same way.
    VOCliente s;
    s.Vl_Limite = Currency::deUnidades(std::numeric_limits<int64_t>::min());
    s.Vl_AcumuloAFaturar = Currency::deUnidades(1);
    EXPECT_EQ(teste::numeroDoErro([&] { s.Vl_LimiteDisponivel(); }), ErroNumero::Overflow);
}

}  // namespace
}  // namespace contrato
