/*
 * Changes the database schema for versions 453 to 465, one method per version, and fills stored
 * rows where a new column needs a value. Each method builds a QuadroDoPasso from the system object
 * and the step's name and hands rodar a lambda, which works through p: its own helpers, or the
 * schema changer that alterador gives. Index lists and table definitions come from functions in
 * the unnamed namespace, and the steps pass nothing to each other but the database itself. Within
 * a step order counts, since a column must exist before the foreign key or UPDATE that names it.
 */
#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "Connection.h"
#include "Tabela.h"

using namespace tipos;

namespace {

using Verificacao = AlteradorDeEsquema::Verificacao;
using Indice = QuadroDoPasso::IndiceDoPasso;

// Each entry gives the table, the index name and the columns in key order. That order decides what
// an index serves: Abastecimento_08 leads with Tp_OrigemRegistro, so a search by Dt_Termino alone
// cannot seek in it. Take the table from the first member, not from the name's prefix: Cardex_10
// and CupomFiscal_16 both belong to ItemCupomFiscal.
const QList<Indice>& indicesDe453()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for the caller.
    static const QList<Indice> lista = {
        {"Abastecimento", "Abastecimento_06", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"}},
        {"Abastecimento", "Abastecimento_07", {"Cd_PessoaUsuaria", "Qt_Litros"}},
        {"Abastecimento", "Abastecimento_08", {"Tp_OrigemRegistro", "Dt_Termino"}},
        {"Abastecimento", "Abastecimento_09", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico", "Dt_Termino"}},
        {"Abastecimento", "Abastecimento_10", {"Cd_PessoaUsuaria", "Dt_Termino"}},
        {"Cardex", "Cardex_04", {"Cd_PessoaUsuaria", "No_Tipo", "Cd_Produto"}},
        {"Cardex", "Cardex_05", {"Cd_PessoaUsuaria", "No_Tipo", "Cd_Produto"}},
        {"Cardex", "Cardex_06", {"Cd_PessoaUsuaria", "No_Tipo", "Cd_Produto"}},
        {"Cardex", "Cardex_07", {"Cd_PessoaUsuaria", "Dt_Emissao", "No_Tipo", "Cd_SisTubulacao"}},
        {"Cardex", "Cardex_08", {"Cd_PessoaUsuaria", "Cd_Produto", "Dt_Emissao"}},
        {"Cardex", "Cardex_09", {"Cd_PessoaUsuaria", "Cd_Produto"}},
        {"ItemCupomFiscal", "Cardex_10", {"Cd_LancamentoCardex"}},
        {"ItemNotaSaida", "ItemNotaSaida_01", {"Cd_LancamentoCardex"}},
        {"CupomFiscal", "CupomFiscal_12", {"Cd_PessoaUsuaria", "FL_Fechada", "Cd_Cliente", "Tp_Venda"}},
        {"CupomFiscal", "CupomFiscal_13", {"Cd_PessoaUsuaria", "No_Impressora", "Dt_Emissao"}},
        {"CupomFiscal", "CupomFiscal_14", {"Cd_PessoaUsuaria", "Dt_Emissao", "Vl_TotalLiquido", "Tp_Venda"}},
        {"CupomFiscal", "CupomFiscal_15", {"Dt_Emissao", "Vl_TotalLiquido"}},
        {"ItemCupomFiscal", "CupomFiscal_16", {"Dt_Emissao"}},
        {"Recebimento", "Recebimento_02", {"No_Recebimento"}},
        {"Recebimento", "Recebimento_03", {"Cd_CgcCpf0", "Dt_Recebimento"}},
        {"Recebimento", "Recebimento_04", {"Cd_CgcCpf1", "Dt_Recebimento"}},
        {"Recebimento", "Recebimento_05", {"Cd_PessoaUsuaria", "Tp_DocDebito", "Ic_Suprimento", "Dt_Lancamento"}},
        {"ItemCupomFiscal", "ItemCupomFiscal_01", {"Qt_KmPorLitro"}},
        {"ItemCupomFiscal", "ItemCupomFiscal_02", {"Cd_PessoaUsuaria", "Dt_Emissao"}},
    };
    return lista;
}

// The numbers carry on from the list of step 453: CupomFiscal_17 comes after CupomFiscal_16 and
// Recebimento_06 after Recebimento_05. A new entry needs a name its table does not have yet.
const QList<Indice>& indicesDe465()
{
    static const QList<Indice> lista = {
        {"CupomFiscal", "CupomFiscal_17", {"FL_Fechada", "Tp_Venda"}},
        {"CupomFiscal",
         "CupomFiscal_18",
         {"Cd_PessoaUsuaria", "FL_Fechada", "Cd_ContaAReceber", "Tp_Venda", "Dt_Fechamento"}},
        {"CupomFiscal",
         "CupomFiscal_19",
         {"Cd_PessoaUsuaria", "Cd_Veiculo", "Dt_Fechamento", "FL_Fechada", "Tp_Venda"}},
        {"CupomFiscal", "CupomFiscal_20", {"Cd_PessoaUsuaria", "No_NF"}},
        {"Recebimento", "Recebimento_06", {"Tp_DocDebito", "No_DocDebito"}},
    };
    return lista;
}

// A reduction Z per company, movement day and printer, with the printer's
// counters and its twenty tax slots.
Tabela reducaoZ()
{
    // Each coluna call changes t itself, so the loops below can drop its result and a later chain
    // goes on with the same table.
    Tabela t(QStringLiteral("ReducaoZ"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Dt_Movimento", DateTime, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("No_ModoEmissaoReducaoZ", Long)
        .coluna("Qt_ContReducoes", Long, NaoNulo)
        .coluna("Dt_EmissaoReducaoZ", DateTime);
    // These counters are declared without NaoNulo, unlike Qt_ContReducoes above, so a reduction
    // can be stored when some of them are not known.
    for (const char* contador :
         {"No_OrdemUsuario", "No_ContadorReinicioDeOperacao", "No_ContadorReducaoZ", "Qt_ContOperacoes",
          "No_ContadorGeralOperacoesNaoFiscais", "No_ContadorCupomFiscal", "No_ContadorGeralRelatorioGerencial",
          "No_ContadorFitaDetalheEmitida", "No_ContadorOperacaoNaoFiscalCancelada", "No_ContadorCupomFiscalCancelado"})
        t.coluna(QLatin1String(contador), Long);
    t.coluna("Ds_ContadorEspecificoOperacoesNaoFiscais", VarChar(120))
        .coluna("Ds_ContadorEspecificoRelatoriosGerenciais", VarChar(120))
        .coluna("No_ContadorComprovantesDebitoOuCredito", Long)
        .coluna("No_ContadorComprovantesDeDebitoOuCreditoNaoEmitidos", Long)
        .coluna("No_ContadorComprovantesDebitoOuCreditoCancelados", Long)
        .coluna("Vl_GTotalFinal", Money, NaoNulo);
    for (int slot = 1; slot <= 20; ++slot) {
        // The slot number is padded with a zero to two digits, so slot 1 gives Tp_T01, Vl_T01 and
        // Al_T01, and slot 20 gives Tp_T20, Vl_T20 and Al_T20. Code that builds these names
        // elsewhere must pad the same way.
        const QString numero = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
        t.coluna(QStringLiteral("Tp_T") + numero, Byte)
            .coluna(QStringLiteral("Vl_T") + numero, Money)
            .coluna(QStringLiteral("Al_T") + numero, Money);
    }
    for (const char* valor : {"Vl_IsentasICMS", "Vl_NaoIncidenciaICMS", "Vl_SubTribICMS", "Vl_IsentasISS",
                              "Vl_NaoIncidenciaISS", "Vl_SubTribISS", "Vl_DescontosICMS", "Vl_DescontosISS",
                              "Vl_AcrescimosICMS", "Vl_AcrescimosISS", "Vl_CancelamentosICMS", "Vl_CancelamentosISS"})
        t.coluna(QLatin1String(valor), Money);
    t.coluna("Ds_TotalizadoresParciaisNaoSujeitosAoICMS", VarChar(392));
    for (const char* valor :
         {"Vl_TotalizadorSangria", "Vl_TotalizadorSuprimento", "Vl_TotalizadorCancelamentosNaoFiscais",
          "Vl_TotalizadorDescontosNaoFiscais", "Vl_TotalizadorAcrescimosNaoFiscais"})
        t.coluna(QLatin1String(valor), Money);
    // The key allows one row per company, movement date and printer. Dt_Movimento is a DateTime,
    // so its time of day counts too: the same day stored at 00:00 and at 08:00 would make two
    // different keys. The first foreign key needs the printer to be registered in ECF for that
    // same company, not just under its number.
    t.chave({"Cd_PessoaUsuaria", "Dt_Movimento", "No_Impressora"})
        .estrangeira("Ecf_ReducaoZ", {"Cd_PessoaUsuaria", "No_Impressora"}, "ECF")
        .estrangeira("EmpUsu_ReducaoZ", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
    return t;
}

// The end of a document, a date, is held as a date and time at midnight.
Tabela logDocumentoEmitidoECF()
{
    Tabela t(QStringLiteral("LogDocumentoEmitidoECF"));
    // No_COO closes the key, so two documents a printer issues at the same Dt_Emissao can both be
    // stored as long as their No_COO differs. Every column here is NaoNulo, so a row cannot be
    // written until the document's end is known.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("No_COO", Long, NaoNulo)
        .coluna("Ds_TipoDocumento", VarChar(3), NaoNulo)
        .coluna("Dt_Inicio", DateTime, NaoNulo)
        .coluna("Dt_Fim", DateTime, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "Dt_Emissao", "No_COO"})
        .estrangeira("FK_LogDocumentoEmitidoECF_ECF", {"Cd_PessoaUsuaria", "No_Impressora"}, "ECF");
    return t;
}

}  // namespace

// Coupons sold against a customer's commitment, and the indexes the driver
// warns of; the connection's command time-out is the step's own meanwhile.
void BPAtualizarBancoDeDados::AtualizarVersao453()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao453").rodar([](QuadroDoPasso& p) {
        // The present time-out is read before it is replaced, so that the end of the step can put
        // back the same value, whatever it was.
        const int tempo = p.conexao().CommandTimeout();
        p.conexao().setCommandTimeout(600);
        p.adicionarColunas(QStringLiteral("Empenho"), {{"Ds_IdentificadorEmpenhoNaVenda", VarChar(20)}});
        p.adicionarColunas(QStringLiteral("CupomFiscal"), {{"Id_Empenho", VarChar(18)}});
        p.abrir();
        // The foreign key names Id_Empenho, which the call above has just added to CupomFiscal, so
        // the two cannot change places. It spans company, customer and commitment, so a coupon can
        // only point to a commitment of its own customer.
        p.alterador().adicionarEstrangeira(
            QStringLiteral("CupomFiscal"),
            {QStringLiteral("R_303"), {"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"}, QStringLiteral("Empenho"), {}},
            Verificacao::Verificar);
        p.criarIndices(indicesDe453());
        p.fechar();
        // Restored last, so the foreign key, the whole index list and the closing of the step all
        // run under the limit of 600.
        p.conexao().setCommandTimeout(tempo);
    });
}

// Every product stored rounds its item total (1).
void BPAtualizarBancoDeDados::AtualizarVersao459()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao459").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("Pessoa"), {{"Cd_IMunicipal", VarChar(14)}});
        p.adicionarColunas(QStringLiteral("Produto"),
                           {{"Ds_CalculoValorTotal", Char(1)}, {"No_CalculoValorTotal", Byte}});
        // There is no WHERE, so every product gets the value, and the column must have been added
        // first. Ds_CalculoValorTotal is left unfilled. The carriage returns only separate the
        // clauses.
        p.executarCadaUm({QStringLiteral("UPDATE Produto\rSET    No_CalculoValorTotal = 1\r")});
        p.criarIndices({{"Abastecimento", "Abastecimento_11", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"}}});
        p.fechar();
    });
}

// The printer's enciphered serial number, kept as text.
void BPAtualizarBancoDeDados::AtualizarVersao462()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao462").rodar([](QuadroDoPasso& p) {
        // This step only makes room for the value; no statement here fills it for the printers
        // already stored.
        p.adicionarColunas(QStringLiteral("ECF"), {{"No_SerieCriptografadaBLOWFISH", VarChar(150)}});
        p.fechar();
    });
}

// The point-of-sale message widened in place, so that every stored message
// survives whole; the summary map's reduction data and the reductions Z.
void BPAtualizarBancoDeDados::AtualizarVersao463()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao463").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().alterarTipo(QStringLiteral("EmpresaUsuaria"), QStringLiteral("Ds_MensagemZAV"), VarChar(90));
        p.adicionarColunas(
            QStringLiteral("MapaResumoECF"),
            {{"No_ContadorReinicioDeOperacao", Long}, {"Dt_EmissaoReducaoZ", DateTime}, {"No_OrdemUsuario", Long}});
        p.abrir();
        // ReducaoZ refers to ECF and EmpresaUsuaria, so both must exist by now. Steps 470 and 500
        // change this table later and rely on this step having run.
        p.alterador().criarTabela(reducaoZ());
        p.fechar();
    });
}

// Coupons and their items deleted are kept, flagged; none is stored deleted.
void BPAtualizarBancoDeDados::AtualizarVersao464()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao464").rodar([](QuadroDoPasso& p) {
        // One definition serves both tables, so the flag cannot differ between a coupon and its
        // items. It does not accept null, and the default of 0 is what lets it be added to tables
        // that already hold rows.
        const Coluna excluido{QStringLiteral("Ic_Excluido"), Bit, false, QStringLiteral("0")};
        // The three changes are handed over as separate actions. The lambdas hold references to p
        // and excluido, so they are valid only while this step's lambda runs.
        p.cadaUm([&] { p.alterador().adicionarColuna(QStringLiteral("CupomFiscal"), excluido); },
                 [&] { p.alterador().adicionarColuna(QStringLiteral("ItemCupomFiscal"), excluido); },
                 [&] {
                     // Unlike the flag, this date accepts null, so coupons already stored are left
                     // without a conclusion date instead of being given a made-up one.
                     p.alterador().adicionarColuna(QStringLiteral("CupomFiscal"),
                                                   colunaNula(QStringLiteral("Dt_Conclusao"), DateTime));
                 });
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao465()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao465").rodar([](QuadroDoPasso& p) {
        p.abrir();
        // Steps 467, 468 and 500 change this table later, so it has to be created here first. Its
        // foreign key needs ECF to exist.
        p.alterador().criarTabela(logDocumentoEmitidoECF());
        p.criarIndices(indicesDe465());
        p.fechar();
    });
}
