/*
 * Describes, as lists and three small functions, what the upgrade steps after 307 change, and has
 * catalogoAntesDosPassos turn that description into a catalogue. The lists cover what can be told
 * by name: created tables, added columns, indexes and foreign keys, widened columns and a changed
 * key. The functions cover the rest: a table declared afresh in its old form and a foreign key
 * whose columns changed. montar() gathers both kinds into one MudancasDosPassos, and
 * catalogoNaVersao307() keeps the single result for the whole process. A new step after 307
 * therefore needs its changes entered here as well.
 */
#include "CatalogoNaVersao307.h"

#include "Catalogo.h"
#include "CatalogoAnterior.h"
#include "ColunasDosItens.h"

namespace teste {
namespace {

using namespace tipos;

// Tables a step after 307 creates.
const QStringList CriadasPelosPassos = {
    "ConciliacaoEstoqueSisTubulacao",
    "TempRelPagamento1",
    "TempRelRecebimento4",
    "TempRelCaixa14",
    "TipoDivergenciaCaixa",
    "DivergenciaCaixa",
    "TempContaAReceber10",
    "ParametroLmc",
    "GrupoNBM",
    "LayoutCheque",
    "TempRelProduto5",
    "LayOutNotaFiscalSaida",
    "LayOutCamposNotaFiscalSaida",
    "ReducaoZ",
    "LogDocumentoEmitidoECF",
    "IdentificacaoECF",
    "ZAV",
};

// Columns a step after 307 adds, by table.
const QList<MudancasDosPassos::NaTabela> ColunasDosPassos = {
    {"Despesa", "Dt_Inclusao"},
    {"Lmc", "Ds_Observacao1"},
    {"Lmc", "Ds_Observacao2"},
    {"Lmc", "Ds_Observacao3"},
    {"Lmc", "Ds_Observacao4"},
    {"Lmc", "Ds_Observacao5"},
    {"ItemNotaSaida", "Vl_IcmsStAnterior"},
    {"ItemNotaSaida", "Vl_BaseCalculoIcmsStAnterior"},
    {"NotaSaida", "Ic_DestacadoIcmsST"},
    {"ConsultaCheque", "No_TipoConsulta0"},
    {"ConsultaCheque", "No_TipoConsulta1"},
    {"TipoRecebimento", "Ic_ExigirRecebimentoMesmoValorCompra"},
    {"TipoRecebimento", "Vl_AdmitidoDiferencaValorCompraERecebimento"},
    {"ItemCupomFiscal", "Vl_AltFinalCupom"},
    {"LanCcBancaria", "Ds_Historico"},
    {"EmpresaUsuaria", "No_TipoImpressaoBoleta"},
    {"EmpresaUsuaria", "Cd_BancoEmissaoBoleta"},
    {"Lmc", "Ds_Precos"},
    {"Bomba", "Qt_LitrosReinicioAutomacao"},
    {"Bomba", "Qt_ReinicioAutomacao"},
    {"ConsultaCheque", "Ic_LiberadoComRestricoes"},
    {"EmpresaUsuaria", "Tx_MargemTransferenciaEmbalagemMinima"},
    {"EmpresaUsuaria", "Tx_MargemTransferenciaEmbalagemMaxima"},
    {"EmpresaUsuaria", "Ic_LancarInadiplenciaPerdidaNoFechamentoDiario"},
    {"Caixa", "Vl_OutrosDebitos"},
    {"Caixa", "Vl_OutrosCreditos"},
    {"ECF", "Qt_ViasBobinaECF"},
    {"Produto", "Cd_GrupoNBM"},
    {"EmpresaUsuaria", "Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral"},
    {"LanCaixaGeral", "Ic_LancamentoFeitoPeloSistema"},
    {"LanCaixaGeral", "Cd_Caixa"},
    {"EmpresaUsuaria", "Ic_AceitarClienteSemCpfOuCnpj"},
    {"EmpresaUsuaria", "Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta"},
    {"TipoLanCCBancaria", "Fl_PermitirFavorecido"},
    {"LanCcBancaria", "Nm_Favorecido"},
    {"EmpresaUsuaria", "Ic_ExigirHodometroNaVenda"},
    {"NotaSaida", "Vl_Frete"},
    {"Empenho", "Ds_IdentificadorEmpenhoNaVenda"},
    {"CupomFiscal", "Id_Empenho"},
    {"Pessoa", "Cd_IMunicipal"},
    {"Produto", "Ds_CalculoValorTotal"},
    {"Produto", "No_CalculoValorTotal"},
    {"ECF", "No_SerieCriptografadaBLOWFISH"},
    {"MapaResumoECF", "No_ContadorReinicioDeOperacao"},
    {"MapaResumoECF", "Dt_EmissaoReducaoZ"},
    {"MapaResumoECF", "No_OrdemUsuario"},
    {"CupomFiscal", "Ic_Excluido"},
    {"ItemCupomFiscal", "Ic_Excluido"},
    {"CupomFiscal", "Dt_Conclusao"},
    {"Bomba", "Ds_Bomba"},
    {"Bomba", "Ds_Bico"},
    {"Produto", "No_TipoProducao"},
    {"EmpresaUsuaria", "Ic_FazerSangriaDeDinheiroPorLancamento"},
    {"EmpresaUsuaria", "Ic_ConfirmarDiferencaGtEcfEmCupons"},
    {"ECF", "Ds_GTotalCriptografado"},
    {"ECF", "Ic_ImprimirNomeCnpjEnderecoFinalCupom"},
    {"ECF", "Ds_DataUsuarioCriptografado"},
    {"ECF", "Ds_DataSWBasicoCriptografado"},
    {"ECF", "Ds_MFAdicionalCriptografado"},
    {"ECF", "Ds_VersaoSoftwareBasicoCriptografado"},
    {"AutomacaoBomba", "Ic_GerarAbastecimentoDasDiferencasDeEncerrante"},
    {"CupomFiscal", "Vl_NaoTributadoICMS"},
    {"CupomFiscal", "No_ContadorCupomFiscal"},
    {"ConPag", "Qt_DiasPrazo"},
    {"ECF", "Dt_UltimaAberturaDia"},
};

// Indexes and foreign keys a step after 307 adds, by name.
const QStringList RestricoesDosPassos = {
    "CupomFiscal_11", "Abastecimento_06", "Abastecimento_07", "Abastecimento_08", "Abastecimento_09",
    "Abastecimento_10", "Abastecimento_11", "Cardex_04", "Cardex_05", "Cardex_06", "Cardex_07", "Cardex_08",
    "Cardex_09", "Cardex_10", "ItemNotaSaida_01", "CupomFiscal_12", "CupomFiscal_13", "CupomFiscal_14",
    "CupomFiscal_15", "CupomFiscal_16", "CupomFiscal_17", "CupomFiscal_18", "CupomFiscal_19", "CupomFiscal_20",
    "Recebimento_02", "Recebimento_03", "Recebimento_04", "Recebimento_05", "Recebimento_06",
    "ItemCupomFiscal_01", "ItemCupomFiscal_02", "R_303", "EstoqueConsolidado_01", "NotaEntrada_03",
    "ItemNotaEntrada_02", "ItemNotaSaida_02", "ItemCupomFiscal_03", "ItemCupomFiscal_04", "CupomFiscal_21",
    "ItemCupomFiscal_05", "Abastecimento_12", "ItemCupomFiscal_06",
};

// Columns a step widens, in their former type.
const QList<MudancasDosPassos::Removida> TiposAnteriores = {
    {"ItemDespesa", "Nm_HistoricoComplementar", VarChar(60)},
    {"LanCaixaGeral", "Ds_Historico", VarChar(60)},
    {"EmpresaUsuaria", "Ds_MensagemZAV", VarChar(50)},
    {"Pessoa", "Ds_Complemento", VarChar(40)},
    {"Pessoa", "Cd_Telefone", VarChar(20)},
};

// The cash book's key before the steps, its columns in key order. The old R_255 in completar()
// refers to these same three columns in this same order, so the two must be changed together.
const QList<MudancasDosPassos::ChaveAnterior> ChavesAnteriores = {
    {"LanCaixaGeral", {"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"}},
};

// The purchase-invoice items before their rebuild: the same columns and
// foreign keys, none of its indexes.
void declararFormasAntigas(Catalogo& c)
{
    // The table named here is the one montar() lists in emFormaAntiga; the two names must agree.
    Tabela& item = c.tabela("ItemNotaEntrada");
    colunasDoItemDaNotaEntrada(item);
    estrangeirasDoItemDaNotaEntrada(item);
}

// A payment by cash named its entry by the cash book's former key.
bool estrangeiraSubstituida(const QString& tabela, const Tabela::Estrangeira& e)
{
    // Table and name are both compared, so other foreign keys of PagamentoPorCaixa do not match,
    // nor does an R_255 on some other table. The comparison is case-sensitive.
    return tabela == QLatin1String("PagamentoPorCaixa") && e.nome == QLatin1String("R_255");
}

// Declares R_255 again in its old form, the counterpart of estrangeiraSubstituida(), which picks
// out the present form. A table with any other name passes through unchanged.
void completar(Tabela& t)
{
    // The three columns are the former key of LanCaixaGeral given in ChavesAnteriores, so the
    // reference fits the key that the cash book has at 307.
    if (t.nome() == QLatin1String("PagamentoPorCaixa"))
        t.estrangeira("R_255", {"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"}, "LanCaixaGeral");
}

// Builds a new catalogue at each call and hands its ownership to the caller; catalogoNaVersao307()
// is what limits this to one. The lists it copies are namespace-scope objects filled during static
// initialisation, so the first call belongs in running code, not in the initialiser of another
// static object.
std::unique_ptr<Catalogo> montar()
{
    MudancasDosPassos m;
    m.tabelasCriadas = CriadasPelosPassos;
    m.colunasAdicionadas = ColunasDosPassos;
    // Names alone, without their tables. R_255 is absent because it exists both before and after
    // the steps with different columns, which a list of added names cannot say; it goes through
    // estrangeiraSubstituida and completar instead.
    m.restricoesAdicionadas = RestricoesDosPassos;
    // A table may appear in several lists at once. Pessoa, for example, has Cd_IMunicipal among
    // the added columns and Cd_Telefone here with its former VarChar(20).
    m.tiposAnteriores = TiposAnteriores;
    m.chavesAnteriores = ChavesAnteriores;
    m.emFormaAntiga = {"ItemNotaEntrada"};
    m.declararFormasAntigas = declararFormasAntigas;
    // This and completar work as a pair: with only one of them set, PagamentoPorCaixa would be
    // described with R_255 in the wrong number of forms.
    m.estrangeiraSubstituida = estrangeiraSubstituida;
    m.completar = completar;
    return catalogoAntesDosPassos(m);
}

}  // namespace

const Catalogo& catalogoNaVersao307()
{
    // Built on the first call and kept until the program ends, so every caller gets a reference to
    // the same object and may hold on to it. The language makes this first initialisation happen
    // once even when threads call together.
    static const std::unique_ptr<Catalogo> catalogo = montar();
    return *catalogo;
}

}  // namespace teste
