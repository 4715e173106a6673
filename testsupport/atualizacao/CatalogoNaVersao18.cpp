#include "CatalogoNaVersao18.h"

#include "Catalogo.h"
#include "CatalogoNaVersao307.h"
#include "ColunasDosItens.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace teste {
namespace {

using namespace tipos;

struct NaTabela {
    const char* tabela;
    const char* nome;
};

// Tables a step creates.
const QStringList CriadasPelosPassos = {
    "ProdutoTransferencia", "ItemTransfEmbalagem", "EstoqueConsolidado", "RestricaoDeVenda",
    "ConciliacaoEstoqueTanques", "ContaDRE", "LanContaContabilConsolidado", "LanCCPessoa",
    // the later steps'
    "TipoContaAPagar", "ContaAPagarDeDespesa", "LanCcBancaria", "Pagamento", "PagamentoDeConta",
    "PagamentoDeDespesa", "PagamentoPorCaixa", "PagamentoPorLanCcBancaria", "PagamentoPorLanCcPessoa",
    "ContaAPagarDeNotaEntrada", "Empenho", "ItemEmpenho", "LanCaixaGeral", "RecebimentoPorLanCcBancaria",
    "AutomacaoBomba", "GrupoCliente", "GradeComissao", "TipoCartao", "TipoCartaoCliente", "VendaCartaoPorCupomFiscal",
    "LogLiberacaoBico", "IdentificacaoDoCliente", "ECFRegistro60Mestre", "ECFRegistro60Analitico",
    "TributosDespesa",
};

// Columns a step adds, by table.
const NaTabela ColunasDosPassos[] = {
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
    {"EmpresaUsuaria", "Qt_MaximaTransfEmbalagem"},
    {"EmpresaUsuaria", "Ic_PermitirVisualizarRelRecebimentosNoCaixa"},
    {"EmpresaUsuaria", "Ds_TextoFinalCF"},
    {"EmpresaUsuaria", "Ic_UtilizaTransferenciaEmbalagem"},
    {"Bomba", "Ic_PermitirDigitacaoAbastecimento"},
    {"Recebimento", "Ic_AjusteTipoRecebimento"},
    {"Pessoa", "Dt_Inclusao"},
    {"EmpresaUsuaria", "No_TipoTelaInicialDeVendas"},
    {"ECF", "Cd_ModeloECF"},
    {"Caixa", "Vl_DescontoCF"},
    {"EmpresaUsuaria", "Ic_PermitirSelecionarMuitosAbastecimentoNaBaixa"},
    {"ECF", "Ic_EmitirComprovanteVinculadoVendasACredito"},
    {"MapaResumoECF", "Vl_Acrescimos"},
    {"CupomFiscal", "Dt_Movimento"},
};

// Indexes and foreign keys a step adds (by name; their tables exist at 18).
const QStringList RestricoesDosPassos = {
    "XIF153Cliente", "XIF159NotaSaida", "XIE4Abastecimento", "XIF160ContaAReceber", "XIF162ContaContabil", "R_226",
    "XIF138ContaContabil", "XIF26ContaContabil", "ContaContabil_01", "XIF1Abastecimento", "XIF11Abastecimento",
    "XIF123Abastecimento", "XIF13Abastecimento", "Abastecimento_03", "Abastecimento_04", "Cardex_03",
    "Abastecimento_05", "XIF192Cliente", "CupomFiscal_09", "XIF196CupomFiscal", "XIF203EmpresaUsuaria",
    // the catalogue's names of keys steps add under names of their own
    "FK_ChequeEmLote_Recebimento", "FK_ContaContabil_EmpresaUsuaria",
};

// Indexes a step makes unique, plain before it.
const QStringList UnicosPorUmPasso = {"Usuario_02"};

// Columns a step renames, under their old names.
struct Renomeada {
    const char* tabela;
    const char* nova;
    const char* antiga;
};
const Renomeada Renomeadas[] = {
    {"ItemNotaEntrada", "No_SitTributaria", "Cd_SitTributaria"},
};

// Columns a step drops, which the catalogue no longer declares.
struct Removida {
    const char* tabela;
    const char* nome;
    TipoColuna tipo;
};
const QList<Removida>& removidas()
{
    static const QList<Removida> lista = {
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
        {"EmpresaUsuaria", "Qt_DiasApNota", Integer},
        {"EmpresaUsuaria", "Dt_UltimoDiaApNota", DateTime},
        {"EmpresaUsuaria", "No_MaxPagLF", Integer},
        {"EmpresaUsuaria", "Qt_MaxConVenXCFEmitido", Integer},
        {"EmpresaUsuaria", "Tp_ConRecFatCar", Byte},
        {"EmpresaUsuaria", "Tp_ConRecFatBal", Byte},
        {"EmpresaUsuaria", "Tp_ConRecFatBan", Byte},
        {"EmpresaUsuaria", "Dt_InicialLmc", DateTime},
        {"EmpresaUsuaria", "Dt_UltimaVerificacaoConsistenciaDosDados", DateTime},
        {"EmpresaUsuaria", "Dt_UltimoDiaEnvioEMailCliente", DateTime},
        {"EmpresaUsuaria", "Qt_TamCodBarrasCracha", Integer},
        {"EmpresaUsuaria", "Qt_MaximoPermitidoParaBancoHoras", Integer},
        {"CupomFiscal", "No_Cartao", Long},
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

// The former agreement cards, which a step drops: no foreign key names them.
void declararCartaoAntigo(Catalogo& c)
{
    c.tabela("Cartao")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cartao", Long, NaoNulo)
        .coluna("Nm_Pessoa", VarChar(40))
        .chave({"Cd_PessoaUsuaria", "Cd_Cartao"});
}

// The former payables, which a step drops: no foreign key names them.
void declararContaAPagarAntiga(Catalogo& c)
{
    c.tabela("ContaAPagar")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .coluna("Cd_Fornecedor", Long)
        .coluna("Dt_Vencimento", DateTime)
        .coluna("Vl_Debito", Money)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar"});
}

const QStringList EmFormaAntiga = {"Produto", "ItemCupomFiscal", "ItemNotaSaida", "ContaAPagar", "Cartao"};

// The printer's tax slots, a type and a rate each, which steps add; the
// summary map's slots past 16 with their totals.
bool slotDaImpressora(const QString& tabela, const QString& coluna)
{
    static const QRegularExpression slot(QStringLiteral("^(Tp|Al)_T\\d\\d$"));
    static const QRegularExpression doMapa(QStringLiteral("^(Tp|Vl|Al)_T(17|18|19|20)$"));
    return (tabela == QLatin1String("ECF") && slot.match(coluna).hasMatch())
           || (tabela == QLatin1String("MapaResumoECF") && doMapa.match(coluna).hasMatch());
}

bool naLista(const auto& lista, const QString& tabela, const QString& nome)
{
    return std::any_of(std::begin(lista), std::end(lista), [&](const auto& e) {
        return tabela.compare(QLatin1String(e.tabela), Qt::CaseInsensitive) == 0
               && nome.compare(QLatin1String(e.nome), Qt::CaseInsensitive) == 0;
    });
}

const char* nomeAntigo(const QString& tabela, const QString& coluna)
{
    for (const Renomeada& r : Renomeadas)
        if (tabela == QLatin1String(r.tabela) && coluna == QLatin1String(r.nova))
            return r.antiga;
    return nullptr;
}

QString colunaNaVersao18(const QString& tabela, const QString& coluna)
{
    const char* antigo = nomeAntigo(tabela, coluna);
    return antigo ? QString::fromLatin1(antigo) : coluna;
}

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

bool restricaoDeUmPasso(const QString& nome)
{
    return RestricoesDosPassos.contains(nome, Qt::CaseInsensitive);
}

// One table of the catalogue as it stood at 18.
void declararAntiga(Catalogo& c, const Tabela& atual, const QSet<QString>& tabelasNa18)
{
    const QString nome = atual.nome();
    Tabela& t = c.tabela(nome);
    QSet<QString> colunas;
    for (const Coluna& coluna : atual.colunas()) {
        if (naLista(ColunasDosPassos, nome, coluna.nome) || slotDaImpressora(nome, coluna.nome))
            continue;
        const QString nomeNa18 = colunaNaVersao18(nome, coluna.nome);
        colunas.insert(nomeNa18.toLower());
        t.coluna(nomeNa18, coluna.tipo, coluna.anulavel ? Nulidade::Anulavel : Nulidade::NaoNulo, coluna.padrao);
    }
    for (const Removida& r : removidas())
        if (nome == QLatin1String(r.tabela) && !colunas.contains(QString::fromLatin1(r.nome).toLower())) {
            t.coluna(QLatin1String(r.nome), r.tipo);
            colunas.insert(QString::fromLatin1(r.nome).toLower());
        }
    const auto todas = [&](const QStringList& lista) {
        return std::all_of(lista.begin(), lista.end(), [&](const QString& c) { return colunas.contains(c.toLower()); });
    };
    QStringList chave;
    for (const QString& coluna : atual.chavePrimaria()) chave << colunaNaVersao18(nome, coluna);
    if (!chave.isEmpty())
        t.chave(chave);
    for (const Tabela::Indice& i : atual.indices()) {
        if (restricaoDeUmPasso(i.nome) || !todas(i.colunas))
            continue;
        i.unico && !UnicosPorUmPasso.contains(i.nome) ? t.indiceUnico(i.nome, i.colunas) : t.indice(i.nome, i.colunas);
    }
    const char* noProduto = estrangeiraNoProduto(nome);
    for (const Tabela::Estrangeira& e : atual.estrangeiras()) {
        if (restricaoDeUmPasso(e.nome) || !todas(e.colunas) || !tabelasNa18.contains(e.tabelaPai.toLower()))
            continue;
        if (noProduto && e.tabelaPai.compare(QLatin1String("Produto"), Qt::CaseInsensitive) == 0)
            continue;
        t.estrangeira(e.nome, e.colunas, e.tabelaPai, e.colunasPai);
    }
    if (noProduto) {
        const QString produto = nome == QLatin1String("Descarga")          ? QStringLiteral("Cd_ProdutoDescarga")
                                : nome == QLatin1String("ItemNotaEntrada") ? QStringLiteral("Cd_ProdutoItem")
                                                                           : QStringLiteral("Cd_Produto");
        t.estrangeira(QLatin1String(noProduto), {"Cd_PessoaUsuaria", produto}, "Produto");
    }
    declararRestricoesRemovidas(t);
}

std::unique_ptr<Catalogo> montar()
{
    auto c = std::make_unique<Catalogo>();
    // What the steps after 307 add is not there yet either.
    const Catalogo& atual = catalogoNaVersao307();
    QSet<QString> tabelasNa18;
    for (const Tabela* t : atual.ordemDeCriacao())
        if (!CriadasPelosPassos.contains(t->nome(), Qt::CaseInsensitive))
            tabelasNa18.insert(t->nome().toLower());
    tabelasNa18.insert(QStringLiteral("lanccfuncionario"));
    declararFormasAntigas(*c);
    declararLanCCFuncionario(*c);
    declararContaAPagarAntiga(*c);
    declararCartaoAntigo(*c);
    for (const Tabela* t : atual.ordemDeCriacao()) {
        if (!tabelasNa18.contains(t->nome().toLower()) || EmFormaAntiga.contains(t->nome(), Qt::CaseInsensitive))
            continue;
        declararAntiga(*c, *t, tabelasNa18);
    }
    c->concluir();
    return c;
}

}  // namespace

const Catalogo& catalogoNaVersao18()
{
    static const std::unique_ptr<Catalogo> catalogo = montar();
    return *catalogo;
}

}  // namespace teste
