#include "CatalogoNaVersao18.h"

#include "Catalogo.h"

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

// The three tables the first steps rebuild, as they stood before them.
void declararProduto(Catalogo& c)
{
    c.tabela("Produto")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Nm_Produto", VarChar(40), NaoNulo)
        .coluna("No_Tipo", Byte)
        .coluna("Cd_Unidade", VarChar(2))
        .coluna("Cd_GrupoProduto", Long, NaoNulo)
        .coluna("Cd_Natureza", Long)
        .coluna("Cd_SitTributaria", VarChar(2))
        .coluna("Vl_Preco", Double)
        .coluna("Qt_Venda", Integer)
        .coluna("Qt_Estoque", Double)
        .coluna("Fl_VendBomba", Bit, NaoNulo)
        .coluna("Cd_CodBarras", VarChar(15))
        .coluna("Vl_CustoMedio", Money)
        .coluna("Vl_CredIcmsMedio", Money)
        .coluna("Cd_TribIcms", VarChar(1))
        .coluna("Cd_PresIcms", VarChar(1))
        .coluna("Tx_Icms", Real)
        .coluna("Tx_IcmsSub", Real)
        .coluna("Tx_BaseCalculo", Double)
        .coluna("Vl_PresIcms", Money)
        .coluna("Cd_Origem", VarChar(1))
        .coluna("Cd_TribPis", VarChar(1))
        .coluna("Cd_TribCofins", VarChar(1))
        .coluna("Qt_Emitir", Double)
        .coluna("Fl_Complemento", Byte)
        .coluna("Cd_ProdutoSEF", Long)
        .coluna("Cd_ContaMargemContribuicao", Long, NaoNulo)
        .coluna("Qt_EstoqueInicial", Double)
        .chave({"Cd_PessoaUsuaria", "Cd_Produto"})
        .indice("XIF105Produto", {"Cd_GrupoProduto"})
        .indice("XIF140Produto", {"Cd_Natureza"})
        .indice("XIF260Produto", {"Cd_ContaMargemContribuicao", "Cd_PessoaUsuaria"})
        .indice("XIF44Produto", {"Cd_PessoaUsuaria"})
        .estrangeira("R_191", {"Cd_Natureza"}, "NaturezaProduto")
        .estrangeira("R_148", {"Cd_PessoaUsuaria", "Cd_ContaMargemContribuicao"}, "ContaContabil")
        .estrangeira("GruPro_Pro", {"Cd_GrupoProduto"}, "GrupoProduto")
        .estrangeira("EmpUsu_Produto", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
}

void declararItemCupomFiscal(Catalogo& c)
{
    c.tabela("ItemCupomFiscal")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("No_CupomFiscal", Long, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("No_Item", Byte, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Qt_Unidade", Double)
        .coluna("Vl_UnitTabela", Money)
        .coluna("Vl_UnitVenda", Money)
        .coluna("Vl_AltAut", Money)
        .coluna("Vl_AltDig", Money)
        .coluna("Cd_SitTributaria", VarChar(2))
        .coluna("Cd_Unidade", VarChar(2))
        .coluna("Tx_Icms", Real)
        .coluna("Tx_BaseCalculo", Real)
        .coluna("Cd_TribIcms", VarChar(1))
        .coluna("Cd_SisTubulacao", Byte)
        .coluna("Cd_PonVen", Long)
        .coluna("Cd_Cfop", VarChar(4))
        .coluna("Cd_CompCFOP", VarChar(2))
        .coluna("Cd_Abastecimento", Long)
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Cd_Bomba", Byte)
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "No_Item"})
        .indice("XIF126ItemCupomFiscal", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"})
        .indice("XIF39ItemCupomFiscal", {"No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Cd_PessoaUsuaria"})
        .indice("XIF76ItemCupomFiscal", {"Cd_Abastecimento", "Cd_PessoaUsuaria"})
        .indice("XIF77ItemCupomFiscal", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"})
        .indice("XIF78ItemCupomFiscal", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .estrangeira("R_165", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex")
        .estrangeira("Pro_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("SisTub_IteCupFis", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao")
        .estrangeira("Aba_IteCupFis", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento")
        .estrangeira("CupFis_IteCupFis", {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"},
                     "CupomFiscal");
}

void declararItemNotaSaida(Catalogo& c)
{
    c.tabela("ItemNotaSaida")
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Nota", Long, NaoNulo)
        .coluna("Cd_TipoNF", Byte, NaoNulo)
        .coluna("No_Item", Integer, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .coluna("Qt_Unidade", Double)
        .coluna("Vl_UnitTabela", Money)
        .coluna("Vl_UnitVenda", Money)
        .coluna("Vl_AltAut", Money)
        .coluna("Vl_AltDig", Money)
        .coluna("Cd_SitTributaria", VarChar(2))
        .coluna("Tx_Icms", Real)
        .coluna("Fl_IssRetido", Bit)
        .coluna("Cd_Cfop", VarChar(4))
        .coluna("Cd_CompCFOP", VarChar(2))
        .coluna("Tx_BaseCalculo", Real)
        .coluna("Cd_TribIcms", VarChar(1))
        .coluna("Cd_SisTubulacao", Byte)
        .coluna("Cd_LancamentoCardex", Long)
        .coluna("Cd_Abastecimento", Long)
        .chave({"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "No_Item"})
        .indice("XIF70ItemNotaSaida", {"No_Nota", "Cd_PessoaUsuaria", "Cd_TipoNF"})
        .indice("XIF71ItemNotaSaida", {"Cd_Produto", "Cd_PessoaUsuaria"})
        .indice("XIF72ItemNotaSaida", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"})
        .indice("XIF74ItemNotaSaida", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"})
        .indice("XIF75ItemNotaSaida", {"Cd_Abastecimento", "Cd_PessoaUsuaria"})
        .estrangeira("Aba_IteNotSai", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento")
        .estrangeira("Car_IteNotFis", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex")
        .estrangeira("SisTub_ItemNotSai", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao")
        .estrangeira("Pro_IteNotSai", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto")
        .estrangeira("NotSai_IteNotSai", {"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota"}, "NotaSaida");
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

const QStringList EmFormaAntiga = {"Produto", "ItemCupomFiscal", "ItemNotaSaida"};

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
        if (naLista(ColunasDosPassos, nome, coluna.nome))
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
        i.unico ? t.indiceUnico(i.nome, i.colunas) : t.indice(i.nome, i.colunas);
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
    const Catalogo& atual = Catalogo::padrao();
    QSet<QString> tabelasNa18;
    for (const Tabela* t : atual.ordemDeCriacao())
        if (!CriadasPelosPassos.contains(t->nome(), Qt::CaseInsensitive))
            tabelasNa18.insert(t->nome().toLower());
    tabelasNa18.insert(QStringLiteral("lanccfuncionario"));
    declararProduto(*c);
    declararItemCupomFiscal(*c);
    declararItemNotaSaida(*c);
    declararLanCCFuncionario(*c);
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
