#include "CatalogoNaVersao18.h"

#include "Catalogo.h"
#include "CatalogoAnterior.h"
#include "ColunasDosItens.h"

namespace teste {
namespace {

using namespace tipos;

using NaTabela = MudancasDosPassos::NaTabela;

// Tables a step creates.
const QStringList CriadasPelosPassos = {
    "ProdutoTransferencia", "ItemTransfEmbalagem", "EstoqueConsolidado", "RestricaoDeVenda",
    "ConciliacaoEstoqueTanques", "ContaDRE", "LanContaContabilConsolidado", "LanCCPessoa",
};

// Columns a step adds, by table.
const QList<NaTabela> ColunasDosPassos = {
    {"EmpresaUsuaria", "Vl_DespesaBoleta"},
    {"Cliente", "Ds_ObservacaoNfFatura"},
    {"NotaSaida", "Vl_BasCalIcmsST"},
    {"Abastecimento", "Ic_Afericao"},
    {"FecDiario", "Ds_Resultado"},
    {"Caixa", "Vl_SobraSangria"},
    {"Caixa", "Vl_FaltaSangria"},
    {"Cliente", "No_RestricaoDeVenda"},
    {"NotaSaida", "Cd_Transportador"},
    {"NotaSaida", "Ic_Concluido"},
    {"NotaSaida", "Ic_Cancelada"},
    {"ContaAReceber", "Ds_Observacao"},
    {"Bomba", "No_TipoControleResponsabilidade"},
    {"Abastecimento", "Cd_Cmc7"},
    {"Bomba", "Fl_BloquearBico"},
    {"EmpresaUsuaria", "Ic_BaixarAbastecimentoSemBaixaAutomatica"},
    {"EmpresaUsuaria", "Qt_SegundosBaixarAbastecimentoSemBaixaAutomatica"},
    {"CupomFiscal", "Ic_BaixaAutomatica"},
    {"CondEspecialPreco", "Vl_Preco"},
    {"NaturezaProduto", "Cd_CFOPCompRemessaConsertoInterestadual"},
    {"NaturezaProduto", "Cd_CFOPRemessaConsertoInterestadual"},
    {"NaturezaProduto", "Cd_CompCFOPRemessaConsertoEstadual"},
    {"NaturezaProduto", "Cd_CFOPRemessaConsertoEstadual"},
    {"ContaAReceber", "Cd_PessoaAvalista"},
    {"ContaAReceber", "Ic_Avalista"},
    {"Abastecimento", "Tx_DescontoAbastecimento"},
    {"Bomba", "Tx_DescontoAbastecimento"},
    {"Usuario", "Fl_DescontoAbastecimento"},
    {"ContaContabil", "Cd_ContaDRE"},
    {"TipoNF", "No_LayOutNF"},
    {"EmpresaUsuaria", "Cd_ContaContabilInadiplencia"},
    {"NotaSaida", "Vl_OutrasDespesas"},
    // the later steps'
    {"Recebimento", "Ic_Suprimento"},
    {"Caixa", "Vl_Suprimento"},
    {"TipoRecebimento", "Fl_PermitirTrocoNaVenda"},
    {"EmpresaUsuaria", "Ic_PermitirDescontoCF"},
    {"CupomFiscal", "Vl_DescontoCF"},
    {"EmpresaUsuaria", "Ic_ExigirDigitacaoContasAPagarNotaEntrada"},
    {"EmpresaUsuaria", "Ic_ExigirDigitacaoContrapartidaDespesa"},
    {"NaturezaProduto", "Ic_DestacarIcmsST"},
    {"ItemNotaEntrada", "Vl_IcmsStAnterior"},
    {"ItemNotaEntrada", "Vl_BaseCalculoIcmsStAnterior"},
    {"NotaSaida", "Vl_IcmsStAnterior"},
    {"NotaSaida", "Vl_BaseCalculoIcmsStAnterior"},
    {"Cliente", "Ic_DestacarIcmsST"},
    {"Bomba", "No_Hodometro"},
    {"Cliente", "Ic_ExigirHodometroNaVenda"},
    {"Abastecimento", "No_Hodometro"},
    {"Cliente", "Cd_GrupoCliente"},
    {"CupomFiscal", "Cd_Vendedor"},
    {"EmpresaUsuaria", "Ic_EmpresaPagaComissao"},
    {"EmpresaUsuaria", "Tx_ComissaoPadrao"},
    {"Cliente", "No_LayOutArqImpCartoes"},
    {"Usuario", "FlMPermitidoAfericoes"},
    {"EmpresaUsuaria", "Cd_GrupoClientePadrao"},
    {"EmpresaUsuaria", "Ic_AceitarChClienteNaoAutorizado"},
    {"EmpresaUsuaria", "Ic_AceitarChClienteCreditoADefinir"},
    {"EmpresaUsuaria", "Ic_AceitarChPreClienteNaoCadastrado"},
    {"TipoCartao", "Qt_PendenciasPermitidas"},
    {"Despesa", "Dt_Inclusao"},
    {"ItemNotaSaida", "Vl_IcmsStAnterior"},
    {"ItemNotaSaida", "Vl_BaseCalculoIcmsStAnterior"},
    {"NotaSaida", "Ic_DestacadoIcmsST"},
    {"ConsultaCheque", "No_TipoConsulta0"},
    {"ConsultaCheque", "No_TipoConsulta1"},
    {"TipoRecebimento", "Ic_ExigirRecebimentoMesmoValorCompra"},
    {"TipoRecebimento", "Vl_AdmitidoDiferencaValorCompraERecebimento"},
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
    {"Empenho", "Ds_IdentificadorEmpenhoNaVenda"},
    {"CupomFiscal", "Id_Empenho"},
    {"Pessoa", "Cd_IMunicipal"},
    {"ECF", "No_SerieCriptografadaBLOWFISH"},
    {"MapaResumoECF", "No_ContadorReinicioDeOperacao"},
    {"MapaResumoECF", "Dt_EmissaoReducaoZ"},
    {"MapaResumoECF", "No_OrdemUsuario"},
    {"CupomFiscal", "Ic_Excluido"},
    {"CupomFiscal", "Dt_Conclusao"},
    {"LogDocumentoEmitidoECF", "No_ContadorGNF"},
    {"LogDocumentoEmitidoECF", "No_ContadorGRG"},
    {"LogDocumentoEmitidoECF", "No_ContadorCDC"},
    {"LogDocumentoEmitidoECF", "Ic_Sangria"},
    {"LogDocumentoEmitidoECF", "Ic_Suprimento"},
    {"LogDocumentoEmitidoECF", "Vl_Documento"},
    {"Bomba", "Ds_Bomba"},
    {"Bomba", "Ds_Bico"},
    {"EmpresaUsuaria", "Ic_FazerSangriaDeDinheiroPorLancamento"},
    {"EmpresaUsuaria", "Ic_ConfirmarDiferencaGtEcfEmCupons"},
    {"ReducaoZ", "Ds_LetraIndicativaMemoriaAdicional"},
    {"ReducaoZ", "Ds_TipoECF"},
    {"ReducaoZ", "Ds_MarcaECF"},
};

// Indexes and foreign keys a step adds (by name; their tables exist at 18).
const QStringList RestricoesDosPassos = {
    "XIF153Cliente", "R_215", "XIF159NotaSaida", "R_221", "XIE4Abastecimento", "XIF160ContaAReceber", "R_223",
    "XIF162ContaContabil", "R_226", "XIF138ContaContabil", "XIF26ContaContabil", "ContaContabil_01", "R_177",
    "EmpUsu_ConCon", "XIF1Abastecimento", "XIF11Abastecimento", "XIF123Abastecimento", "XIF13Abastecimento",
    "XIF5Abastecimento", "Abastecimento_03", "Abastecimento_04", "R_161", "ConChe_Abas", "Cai_Aba", "Vei_Aba",
    "EmpUsu_Abas", "R_229", "Cardex_03",
};

// Columns a step renames, under their old names.
const QList<MudancasDosPassos::Renomeada> Renomeadas = {
    {"ItemNotaEntrada", "No_SitTributaria", "Cd_SitTributaria"},
};

// Columns a step drops, which the catalogue no longer declares.
const QList<MudancasDosPassos::Removida>& removidas()
{
    static const QList<MudancasDosPassos::Removida> lista = {
        {"NotaSaida", "Cd_Funcionario", Long},
        {"NotaSaida", "Vl_DesAcr", Money},
        {"NotaSaida", "FL_Fechado", Bit},
        {"NotaSaida", "Dt_Fechamento", DateTime},
        {"NotaSaida", "Dt_EfeFechamento", DateTime},
        {"NotaSaida", "Cd_UsuarioEfeFechamento", Long},
        {"NotaSaida", "Tp_Nota", Byte},
        {"EmpresaUsuaria", "No_MetodoControleRespBomba", Byte},
        {"EmpresaUsuaria", "Qt_MaxItens", Integer},
        {"EmpresaUsuaria", "Qt_MaxPro", Integer},
        {"EmpresaUsuaria", "Qt_MaxSer", Integer},
        {"EmpresaUsuaria", "No_SeqDespesa", Long},
        {"EmpresaUsuaria", "No_SeqItemDespesa", Long},
        {"EmpresaUsuaria", "No_SeqLanCCFuncionario", Long},
        {"EmpresaUsuaria", "No_SeqLanCCBancaria", Long},
        {"EmpresaUsuaria", "No_SeqContasAPagar", Long},
        {"EmpresaUsuaria", "No_SeqLanBancoHoras", Long},
        {"TipoRecebimento", "Cd_ContaContabilVendaAcertada", Long},
        {"TipoRecebimento", "Cd_ContaContabilVendaACredito", Long},
        {"ContaContabil", "Cd_Nivel4", Byte},
    };
    return lista;
}

// Indexes and foreign keys on dropped columns, which their steps drop by name.
void declararRestricoesRemovidas(Tabela& t)
{
    if (t.nome() == QLatin1String("NotaSaida"))
        t.indice("XIF98NotaSaida", {"Cd_Funcionario", "Cd_PessoaUsuaria"})
            .estrangeira("Fun_NotSai", {"Cd_PessoaUsuaria", "Cd_Funcionario"}, "Funcionario");
}

// The foreign keys other tables hold on Produto, named as the rebuild of
// Produto drops them.
const NaTabela EstrangeirasNoProduto[] = {
    {"SisTubulacao", "Pro_SisTub"},       {"Tanque", "R_199"}, {"Bomba", "Prod_Bom"},
    {"Cardex", "R_149"},                  {"CondEspecialPreco", "Pro_ConEspPre"},
    {"EstoqueSisTubulacao", "Pro_EstSisTub"}, {"Lmc", "Pro_Lmc"},
};
const NaTabela EstrangeirasNoProdutoPorOutraColuna[] = {
    {"Descarga", "R_163"},
    {"ItemNotaEntrada", "Pro_IteNotEnt"},
};

// The three tables the first steps rebuild, as they stood before them:
// the layout of the rebuild with the old names and width of the tax codes,
// and the foreign keys the first step names.
void declararFormasAntigas(Catalogo& c)
{
    Tabela& produto = c.tabela("Produto");
    colunasDoProduto(produto, 2, "Cd_");
    chavesDoProduto(produto);
    Tabela& cupom = c.tabela("ItemCupomFiscal");
    colunasDoItemDoCupom(cupom, 2, "Cd_");
    chavesDoItemDoCupom(cupom);
    Tabela& nota = c.tabela("ItemNotaSaida");
    colunasDoItemDaNota(nota, 2, "Cd_");
    chavesDoItemDaNota(nota);
}

// The employees' current account, which a step drops: no foreign key names it.
void declararLanCCFuncionario(Catalogo& c)
{
    c.tabela("LanCCFuncionario")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Funcionario", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCCFuncionario", Long, NaoNulo)
        .coluna("Ds_Historico", VarChar(60))
        .coluna("Vl_Lancamento", Money)
        .chave({"Cd_PessoaUsuaria", "Cd_Funcionario", "Dt_Lancamento", "No_LancamentoCCFuncionario"});
}

const QStringList EmFormaAntiga = {"Produto", "ItemCupomFiscal", "ItemNotaSaida", "LanCCFuncionario"};

const char* estrangeiraNoProduto(const QString& tabela)
{
    for (const NaTabela& e : EstrangeirasNoProduto)
        if (tabela == QLatin1String(e.tabela))
            return e.nome;
    for (const NaTabela& e : EstrangeirasNoProdutoPorOutraColuna)
        if (tabela == QLatin1String(e.tabela))
            return e.nome;
    return nullptr;
}

// The foreign key on Produto under the name the rebuild of Produto drops.
void declararEstrangeiraNoProduto(Tabela& t)
{
    const char* noProduto = estrangeiraNoProduto(t.nome());
    if (!noProduto)
        return;
    const QString produto = t.nome() == QLatin1String("Descarga")          ? QStringLiteral("Cd_ProdutoDescarga")
                            : t.nome() == QLatin1String("ItemNotaEntrada") ? QStringLiteral("Cd_ProdutoItem")
                                                                           : QStringLiteral("Cd_Produto");
    t.estrangeira(QLatin1String(noProduto), {"Cd_PessoaUsuaria", produto}, "Produto");
}

std::unique_ptr<Catalogo> montar()
{
    MudancasDosPassos m;
    m.tabelasCriadas = CriadasPelosPassos;
    m.colunasAdicionadas = ColunasDosPassos;
    m.restricoesAdicionadas = RestricoesDosPassos;
    m.renomeadas = Renomeadas;
    m.removidas = removidas();
    m.emFormaAntiga = EmFormaAntiga;
    m.declararFormasAntigas = [](Catalogo& c) {
        declararFormasAntigas(c);
        declararLanCCFuncionario(c);
    };
    m.estrangeiraSubstituida = [](const QString& tabela, const Tabela::Estrangeira& e) {
        return estrangeiraNoProduto(tabela) && e.tabelaPai.compare(QLatin1String("Produto"), Qt::CaseInsensitive) == 0;
    };
    m.completar = [](Tabela& t) {
        declararEstrangeiraNoProduto(t);
        declararRestricoesRemovidas(t);
    };
    return catalogoAntesDosPassos(m);
}

}  // namespace

const Catalogo& catalogoNaVersao18()
{
    static const std::unique_ptr<Catalogo> catalogo = montar();
    return *catalogo;
}

}  // namespace teste
