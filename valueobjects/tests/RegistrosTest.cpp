#include "ColunaBusca.h"
#include "ContratoDeRegistro.h"
#include "VOEmpresaUsuaria.h"
#include "VOFeriado.h"
#include "VOLayOutCamposNotaFiscalSaida.h"
#include "VOLayOutNotaFiscalSaida.h"
#include "VOLayoutCheque.h"
#include "VOLembrete.h"
#include "VOSequenciadorGeral.h"
#include "VOUsuario.h"

namespace contrato {
namespace {

// The user's rights, in the order of the interface, but for the last two,
// which follow the password digest.
const QStringList direitos = {
    "FlMContasAPagar_E", "FlMContasAPagar_C", "FlMContasAPagar_A", "FlMContasAPagar_I",
    "FlRBalancete_I", "FlcCondEspecialPreco_U", "FlMDespesas_A", "FlMDespesas_I",
    "FlMDespesas_E", "FlMDespesas_C", "FlMContasReceberLibJuros_I", "FlMCobrancas_A",
    "FlMCobrancas_I", "FlMCobrancas_E", "FlMCobrancas_C", "FlcCarCObA",
    "FlcCarCObI", "FlcCarCObE", "FlcCarCObC", "FlEFecDiario_A",
    "FlEFecDiario_I", "FlEFecDiario_E", "FlEFecDiario_C", "FlEFaturamento_U",
    "FlMOS_A", "FlMOS_I", "FlMOS_E", "FlMOS_C",
    "FlMNotaSaida_A", "FlMNotaSaida_I", "FlMNotaSaida_E", "FlMNotaSaida_C",
    "FlMCupomFiscal_A", "FlMCupomFiscal_I", "FlMCupomFiscal_E", "FlMCupomFiscal_C",
    "FlMTraEst_A", "FlMTraEst_I", "FlMTraEst_E", "FlMTraEst_C",
    "FlMPosFin_I", "FlMLanBan_A", "FlMLanBan_I", "FlMLanBan_E",
    "FlMLanBan_C", "FlmCaixaConferencia_U", "FlMFecCai_A", "FlMFecCai_I",
    "FlMFecCai_E", "FlMFecCai_C", "FlMNotaEntrada_A", "FlMNotaEntrada_I",
    "FlMNotaEntrada_E", "FlMNotaEntrada_C", "FlMConPag_A", "FlMConPag_I",
    "FlMConPag_E", "FlMConPag_C", "FlMConCor_A", "FlMConCor_I",
    "FlMConCor_E", "FlMConCor_C", "FlMPagamentos_I", "FlCVeiculos_A",
    "FlCVeiculos_I", "FlCVeiculos_E", "FlCVeiculos_C", "FlCUsuarios_A",
    "FlCUsuarios_I", "FlCUsuarios_E", "FlCUsuarios_C", "FlCSecoes_A",
    "FlCSecoes_I", "FlCSecoes_E", "FlCSecoes_C", "FlCProdutos_A",
    "FlCProdutos_I", "FlCProdutos_E", "FlCProdutos_C", "FlCPonVen_A",
    "FlCPonVen_I", "FlCPonVen_E", "FlCPonVen_C", "FlCFuncionario_A",
    "FlCFuncionario_I", "FlCFuncionario_E", "FlCFuncionario_C", "FlCFornecedor_A",
    "FlCFornecedor_I", "FlCFornecedor_E", "FlCFornecedor_C", "FlCConBan_A",
    "FlCConBan_I", "FlCConBan_E", "FlCConBan_C", "FlCCliente_A",
    "FlCLiberarLimiteCreditoAcimaValorPadrao_I", "FlCClienteLibVendaCupomAssinado_I", "FlCClienteLibCredito_I",
    "FlCClienteCred_I",
    "FlcClienteCom_I", "FlcClienteCobBloq_I", "FlCCliente_I", "FlCCliente_E",
    "FlCCliente_C", "FlCCartao_A", "FlCCartao_I", "FlCCartao_E",
    "FlCCartao_C", "FlCBombas_A", "FlCBombas_I", "FlCBombas_E",
    "FlCBombas_C", "FlCBancos_A", "FlCBancos_I", "FlcBancos_E",
    "FlcBancos_C", "FlMLiberarChequeRestricao",
};

Colunas colunasDoUsuario()
{
    Colunas c = {{"Cd_PessoaUsuaria", Long}, {"Ds_Senha", Texto}, {"Nm_Usuario", Texto}, {"Cd_Usuario", Long},
                 {"Cd_Funcionario", Long}};
    for (const QString& direito : direitos)
        c.push_back({direito, Enum});
    return c + Colunas{{"Ds_CriptoSenha", Texto}, {"Fl_DescontoAbastecimento", Enum}, {"FlMPermitidoAfericoes", Enum}};
}

const Colunas colunasDaBusca = {
    {"Ic_Retornar", Bool}, {"Ic_EFiltro", Bool}, {"No_TipoDado", Enum}, {"Qt_TamanhoColuna", Long},
    {"Nm_Campo", Texto},   {"Nm_Tabela", Texto}, {"Ds_Label", Texto},   {"Ic_OrdenarPorEssaColuna", Bool},
};

const std::vector<Registro> registros = {
    {.nome = "VOUsuario",
     .criar = criar<VOUsuario>(),
     .colunas = colunasDoUsuario(),
     .mantidos = {"Ds_CriptoSenha"},
     .eventos = {{"Cd_Funcionario", evento<VOUsuario, &VOUsuario::mudouFuncionario>(), false}},
     .escreveTambem = {{"Ds_Senha", "Ds_CriptoSenha"}}},
    {.nome = "VOEmpresaUsuaria",
     .criar = criar<VOEmpresaUsuaria>(),
     .colunas = {{"Cd_AtividadeEconomica", Texto}, {"Ic_ConsiderarCondEspecialVendaAcertada", Bool},
                 {"Ic_BloquearVendaQuandoEstoqueForNegativo", Bool}, {"Ds_MensagemZAV", Texto},
                 {"Fl_ControlarLimiteCreditoVendaCheque", Bool}, {"Vl_PadraoLimiteCreditoCliente", Money},
                 {"Cd_ContaPerdaEvaporacao", Long}, {"Cd_ContaContDesFatura", Long}, {"Cd_ContaContAcreFatura", Long},
                 {"Cd_ContaContJurosRecebidos", Long}, {"Qt_DiasAtrasoPermitirLibCredito", Byte},
                 {"Qt_DiasSemCobrarJuros", Byte}, {"Vl_ChequeMaior", Money}, {"Fl_EmitirNfServicosDeCupom", Bool},
                 {"Fl_SempreConsultarCheque", Byte}, {"Dt_UltimaRotinaDiaria", Date}, {"Qt_ProAdmCobranca", Byte},
                 {"Qt_CanCredito", Byte}, {"Qt_BloqAutCredito", Byte}, {"Qt_CarCob3", Byte}, {"Qt_CarCob2", Byte},
                 {"Qt_CarCob1", Byte}, {"Fl_ProAdmCobranca", Byte}, {"Fl_CanCredito", Byte},
                 {"Fl_BloqAutCredito", Byte}, {"Fl_CarCob3", Byte}, {"Fl_CarCob2", Byte}, {"Fl_CarCob1", Byte},
                 {"Tx_MaxPerdaSobra", Money}, {"Qt_DiasConCobIns", Int}, {"Nm_MensagemBoleta", Texto},
                 {"Fl_PerTpVenda22", Bool}, {"Fl_PerTpVenda21", Bool}, {"Fl_PerTpVenda13", Bool},
                 {"Fl_PerTpVenda12", Bool}, {"Fl_PerTpVenda11", Bool}, {"Fl_ImpNfFechamento", Bool},
                 {"Dt_UltimoFechamento", Date}, {"Tx_Iss", Money}, {"Tx_Mora", Money}, {"Cd_PessoaUsuaria", Long},
                 {"Fl_IssRetido", Bool}, {"Cd_BairroCob", Long}, {"Ds_ComplementoCob", Texto}, {"No_ImovelCob", Long},
                 {"Cd_LogradouroCob", Long}, {"Cd_Bairro", Long}, {"Ds_Complemento", Texto}, {"No_Imovel", Long},
                 {"Cd_Logradouro", Long}, {"Dt_FundNasc", Date}, {"Cd_Telefone", Texto}, {"Cd_IEstRg", Texto},
                 {"Cd_IMunicipal", Texto}, {"Cd_Ep", Texto}, {"Cd_EpCob", Texto}, {"Nm_Filiacao", Texto},
                 {"Cd_CgcCpf", Texto}, {"No_TipoPessoa", Byte}, {"Nm_Fantasia", Texto}, {"Nm_Pessoa", Texto},
                 {"Cd_Pessoa", Long}, {"Cd_UF", Long}, {"Cd_TipoNfFaturamento", Byte}, {"Vl_DespesaBoleta", Money},
                 {"Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta", Money},
                 {"Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica", Long},
                 {"Ic_BaixarAbastecimentoSemBaixaAutomatica", Bool}, {"Cd_ContaContabilInadiplencia", Long},
                 {"Ic_PermitirDescontoCF", Bool}, {"Dt_InicialContEstoque", Date},
                 {"Ic_ExigirDigitacaoContrapartidaDespesa", Bool},
                 {"Ic_ExigirDigitacaoContasAPagarNotaEntrada", Bool}, {"Ic_EmpresaPagaComissao", Bool},
                 {"Tx_ComissaoPadrao", Money}, {"Cd_GrupoClientePadrao", Long},
                 {"Ic_AceitarChPreClienteNaoCadastrado", Bool}, {"Ic_AceitarChClienteNaoAutorizado", Bool},
                 {"Ic_AceitarChClienteCreditoADefinir", Bool}, {"Qt_MaximaTransfEmbalagem", Long},
                 {"Ic_PermitirVisualizarRelRecebimentosNoCaixa", Bool}, {"Ds_TextoFinalCF", Texto},
                 {"Ic_UtilizaTransferenciaEmbalagem", Bool}, {"No_TipoTelaInicialDeVendas", Enum},
                 {"Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa", Bool}, {"No_TipoImpressaoBoleta", Enum},
                 {"Cd_BancoEmissaoBoleta", Long}, {"Tx_MargemTransferenciaEmbalagemMinima", Money},
                 {"Tx_MargemTransferenciaEmbalagemMaxima", Money},
                 {"Ic_LancarInadiplenciaPerdidaNoFechamentoDiario", Bool},
                 {"Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral", Bool}, {"Ic_AceitarClienteSemCpfOuCnpj", Bool},
                 {"Ic_ExigirHodometroNaVenda", Bool}, {"Ic_FazerSangriaDeDinheiroPorLancamento", Bool},
                 {"Ic_ConfirmarDiferencaGtEcfEmCupons", Bool}},
     .padroes = {{"Ic_PermitirVisualizarRelRecebimentosNoCaixa", true},
                 {"No_TipoTelaInicialDeVendas", TipoTelaInicialIdentificarTipo},
                 {"No_TipoImpressaoBoleta", TipoImpressaoBoletaPreImpressa}},
     .eventos = {{"Cd_Bairro", evento<VOEmpresaUsuaria, &VOEmpresaUsuaria::mudouBairro>(), false},
                 {"Cd_Logradouro", evento<VOEmpresaUsuaria, &VOEmpresaUsuaria::mudouLogradouro>(), true}},
     .escreveTambem = {{"Cd_PessoaUsuaria", "Cd_Pessoa"}}},
    // A descriptor has no reset: the base's Default() finds nothing to reset.
    {.nome = "ColunaBusca",
     .criar = criar<ColunaBusca>(),
     .colunas = colunasDaBusca,
     .mantidos = nomes(colunasDaBusca)},
    {.nome = "VOLayOutNotaFiscalSaida",
     .criar = criar<VOLayOutNotaFiscalSaida>(),
     .colunas = {{"Qt_LarguraPapel", Long}, {"Qt_ComprimentoPapel", Long}, {"Cd_PessoaUsuaria", Long},
                 {"Qt_DistanciaDoTopoPrimeiroItem", Long}, {"Qt_DistanciaDoTopoUltimoItem", Long},
                 {"Qt_DistanciaDoTopoLinhaObservacao", Long}, {"No_LocalNFCanhoto", Long}}},
    {.nome = "VOLayOutCamposNotaFiscalSaida",
     .criar = criar<VOLayOutCamposNotaFiscalSaida>(),
     .colunas = {{"Qt_Caracter", Long}, {"Qt_DistanciaTopoEmMilimetro", Long},
                 {"Qt_DistanciaEsquerdaEmMilimetro", Long}, {"Nm_Campo", Texto}, {"Cd_PessoaUsuaria", Long}}},
    {.nome = "VOLayoutCheque",
     .criar = criar<VOLayoutCheque>(),
     .colunas = {{"Cd_Banco", Int}, {"Qt_DistanciaTopoValor", Long}, {"Qt_DistanciaEsquerdaValor", Long},
                 {"Qt_CaracteresValor", Long}, {"Qt_DistanciaTopoExtenso1", Long},
                 {"Qt_DistanciaEsquerdaExtenso1", Long}, {"Qt_CaracteresExtenso1", Long},
                 {"Qt_DistanciaTopoExtenso2", Long}, {"Qt_DistanciaEsquerdaExtenso2", Long},
                 {"Qt_CaracteresExtenso2", Long}, {"Qt_DistanciaTopoFavorecido", Long},
                 {"Qt_DistanciaEsquerdaFavorecido", Long}, {"Qt_CaracteresFavorecido", Long},
                 {"Qt_DistanciaTopoData", Long}, {"Qt_DistanciaEsquerdaLocalidade", Long},
                 {"Qt_DistanciaEsquerdaDiaMes", Long}, {"Qt_DistanciaEsquerdaExtensoMes", Long},
                 {"Qt_DistanciaEsquerdaAno", Long}}},
    {.nome = "VOFeriado", .criar = criar<VOFeriado>(), .colunas = {{"Ds_Feriado", Texto}, {"Dt_Feriado", Date}}},
    {.nome = "VOLembrete",
     .criar = criar<VOLembrete>(),
     .colunas = {{"Cd_Usuario", Long}, {"Cd_PessoaUsuaria", Long}, {"No_TipoDocumento", Byte}, {"Cd_Pessoa", Long},
                 {"Dt_Lembrete", Date}, {"Te_Lembrete", Texto}, {"Nm_Assunto", Texto}, {"No_Documento", Long},
                 {"Cd_Lembrete", Long}}},
    {.nome = "VOSequenciadorGeral",
     .criar = criar<VOSequenciadorGeral>(),
     .colunas = {{"No_Sequencial", Long}, {"Nm_Atributo", Texto}}},
};

CONTRATO_INSTANCIAR(Registros, registros);

// Values arrive by name as a row or a screen gives them (32-bit); the
// narrow properties must still take the whole range of their own type.
TEST(RegistrosLimites, PropriedadesEstreitasAceitamOLimiteDoSeuTipo)
{
    const struct {
        Criar criar;
        const char* propriedade;
        int32_t valor;
    } casos[] = {
        {criar<VOLayoutCheque>(), "Cd_Banco", 32767},
        {criar<VOLayoutCheque>(), "Cd_Banco", -32768},
        {criar<VOLembrete>(), "No_TipoDocumento", 255},
        {criar<VOEmpresaUsuaria>(), "Qt_DiasConCobIns", -32768},
    };
    for (const auto& c : casos) {
        const auto r = c.criar();
        const QString nome = QString::fromLatin1(c.propriedade);
        r->definir(nome, c.valor);
        EXPECT_EQ(r->obter(nome).paraLong(), c.valor) << c.propriedade;
    }
}

TEST(VOEmpresaUsuaria, CodigoDaEmpresaTambemEhOCodigoDaPessoa)
{
    VOEmpresaUsuaria r;
    r.definir(u"Cd_PessoaUsuaria", int32_t(5));
    EXPECT_EQ(r.Cd_PessoaUsuaria(), 5);
    EXPECT_EQ(r.Cd_Pessoa, 5);
    r.Cd_Pessoa = 8;
    EXPECT_EQ(r.Cd_PessoaUsuaria(), 5);
}

}  // namespace
}  // namespace contrato
