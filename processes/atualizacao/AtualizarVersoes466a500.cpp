/*
 * Changes the database schema for versions 466 to 500, one method per version, adding tables,
 * columns and indexes, widening texts and giving stored rows their first values. Each method runs
 * a lambda through QuadroDoPasso and closes the step with fechar. Small helpers in the unnamed
 * namespace cover what recurs: a column with a default, a label derived from the pump code, a
 * widened text. The steps share no variables, but they build on each other through the database:
 * 467, 468 and 500 change the table that step 465 creates, and 470 and 500 change the one from
 * step 463.
 */
#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "IdentificacoesDoECF.h"
#include "Tabela.h"

using namespace tipos;

namespace {

// A NOT NULL column with its default, which the rows stored take.
Coluna comPadrao(const char* nome, TipoColuna tipo, const char* padrao)
{
    // The third member, false, is what refuses null. The default is passed as text whatever the
    // column type: comPadrao("Ic_Sangria", Bit, "0") gives a bit that is 0 in every stored row.
    // Without a default, a NOT NULL column could not be added to a table that already holds rows.
    return Coluna{QLatin1String(nome), tipo, false, QLatin1String(padrao)};
}

// Opens the step before adding the column, so a caller can use it straight after work that did not
// leave the step open. The column is meant to come from comPadrao.
void adicionarComPadrao(QuadroDoPasso& p, const char* tabela, const Coluna& coluna)
{
    p.abrir();
    p.alterador().adicionarColuna(QLatin1String(tabela), coluna);
}

// A nozzle's code as its two-character label; a code of three digits does
// not fit and is stored as an asterisk.
void rotuloDoBico(QuadroDoPasso& p, const char* coluna)
{
    // The column is added before the UPDATE that fills it. The name goes into the SQL text as it
    // stands, so it must be a plain column name.
    p.adicionarColunas(QStringLiteral("Bomba"), {{QLatin1String(coluna), VarChar(2)}});
    // Code 7 becomes '7', with no leading zero, 42 becomes '42' and 100 becomes '*'. All codes
    // above 99 share the asterisk, so the label does not identify a pump; Cd_Bomba still does.
    p.executarCadaUm({QStringLiteral("UPDATE Bomba\rSET    %1 = CASE WHEN Cd_Bomba > 99 THEN '*' "
                                     "ELSE CAST(Cd_Bomba AS VARCHAR(2)) END\r")
                          .arg(QLatin1String(coluna))});
}

// A text widened in place, so that every stored value survives whole.
void alargar(QuadroDoPasso& p, const char* tabela, const char* coluna, int largura)
{
    // The new width is not compared with the present one, so the caller must pass a largura no
    // smaller than what the column already has.
    p.abrir();
    p.alterador().alterarTipo(QLatin1String(tabela), QLatin1String(coluna), VarChar(largura));
}

Tabela identificacaoECF()
{
    // A row is identified by brand, model and version codes together, so the same version code can
    // occur again under another model. The four texts are required as well, so each inserted row
    // must bring them all.
    Tabela t(QStringLiteral("IdentificacaoECF"));
    t.coluna("Cd_MarcaECF", Long, NaoNulo)
        .coluna("Cd_Modelo", Long, NaoNulo)
        .coluna("Cd_Versao", Long, NaoNulo)
        .coluna("Ds_TipoECF", VarChar(20), NaoNulo)
        .coluna("Ds_MarcaECF", VarChar(30), NaoNulo)
        .coluna("Ds_ModeloECF", VarChar(40), NaoNulo)
        .coluna("Ds_VersaoSoftwareBasicoECF", VarChar(20), NaoNulo)
        .chave({"Cd_MarcaECF", "Cd_Modelo", "Cd_Versao"});
    return t;
}

// The point-of-sale terminals working on a database of their own.
Tabela zav()
{
    // The key starts with the company, so Cd_ZAV need only be unique within it: companies 1 and 2
    // can each have a terminal 1. The name, database and instance may be left null.
    Tabela t(QStringLiteral("ZAV"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_ZAV", Long, NaoNulo)
        .coluna("Nm_ZAV", VarChar(20))
        .coluna("Nm_BancoDeDados", VarChar(50))
        .coluna("Ds_InstanciaBancoDeDados", VarChar(50))
        .chave({"Cd_PessoaUsuaria", "Cd_ZAV"})
        .indice("XIF222ZAV", {"Cd_PessoaUsuaria"})
        .estrangeira("R_304", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");
    return t;
}

}  // namespace

void BPAtualizarBancoDeDados::AtualizarVersao466()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao466").rodar([](QuadroDoPasso& p) {
        // ItemCupomFiscal_03 has the printer between company and product, so it serves a search by
        // company and product poorly; ItemCupomFiscal_04 covers that search directly.
        p.criarIndices(
            {{"EstoqueConsolidado", "EstoqueConsolidado_01", {"Cd_PessoaUsuaria", "Dt_Referencia", "Qt_Estoque"}},
             {"NotaEntrada", "NotaEntrada_03", {"Cd_PessoaUsuaria", "Dt_Entrega"}},
             {"ItemNotaEntrada", "ItemNotaEntrada_02", {"No_SitTributaria"}},
             {"ItemNotaSaida", "ItemNotaSaida_02", {"Cd_CfopItem"}},
             {"ItemCupomFiscal", "ItemCupomFiscal_03", {"Cd_PessoaUsuaria", "No_Impressora", "Cd_Produto"}},
             {"ItemCupomFiscal", "ItemCupomFiscal_04", {"Cd_PessoaUsuaria", "Cd_Produto"}}});
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao467()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao467").rodar([](QuadroDoPasso& p) {
        // The table comes from step 465, which must have run before. Documents logged earlier get
        // no counter values from this step.
        p.adicionarColunas(QStringLiteral("LogDocumentoEmitidoECF"),
                           {{"No_ContadorGNF", Long}, {"No_ContadorGRG", Long}, {"No_ContadorCDC", Long}});
        p.fechar();
    });
}

// The end of a logged document becomes a date and time, changed in place
// so that every stored end survives.
void BPAtualizarBancoDeDados::AtualizarVersao468()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao468").rodar([](QuadroDoPasso& p) {
        p.abrir();
        // The table definition used by step 465 already gives Dt_Fim as DateTime, so on a table
        // created there the type stays the same.
        p.alterador().alterarTipo(QStringLiteral("LogDocumentoEmitidoECF"), QStringLiteral("Dt_Fim"), DateTime);
        p.fechar();
    });
}

// Every product stored is of third-party production (2).
void BPAtualizarBancoDeDados::AtualizarVersao469()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao469").rodar([](QuadroDoPasso& p) {
        rotuloDoBico(p, "Ds_Bomba");
        alargar(p, "Pessoa", "Ds_Complemento", 50);
        p.adicionarColunas(QStringLiteral("Produto"), {{"No_TipoProducao", Byte}});
        // Runs after the column has been added and, having no WHERE, reaches every product.
        p.executarCadaUm({QStringLiteral("UPDATE Produto\rSET    No_TipoProducao = 2\r")});
        adicionarComPadrao(p, "EmpresaUsuaria", comPadrao("Ic_FazerSangriaDeDinheiroPorLancamento", Bit, "0"));
        p.fechar();
    });
}

// The printer identification kept with each reduction Z, the
// identifications the printer's record looks up, and the indexes.
void BPAtualizarBancoDeDados::AtualizarVersao470()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao470").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("ReducaoZ"), {{"Ds_LetraIndicativaMemoriaAdicional", VarChar(5)},
                                                        {"Ds_TipoECF", VarChar(7)},
                                                        {"Ds_MarcaECF", VarChar(15)},
                                                        {"Ds_ModeloECF", VarChar(20)},
                                                        {"Ds_VersaoSoftwareBasicoECF", VarChar(6)},
                                                        {"Dt_InstalacaoSoftwareECF", DateTime},
                                                        {"No_CnpjEmpresaUsuariaECF", VarChar(20)},
                                                        {"Cd_IEstadualEmpresaUsuariaECF", VarChar(20)},
                                                        {"Ic_PermiteDescontoISS", Bit}});
        p.abrir();
        // Kept in a variable because the same definition is used twice: to create the table and
        // then to produce its first rows, so the inserts match the columns just created.
        Tabela identificacoes = identificacaoECF();
        p.alterador().criarTabela(identificacoes);
        p.abrir();
        // The inserts can only run once the table exists. Each one is executed by itself, in the
        // order of the list.
        for (const QString& insercao : IdentificacoesDoECF::linhas(identificacoes).insercoesIniciais())
            p.executar(insercao);
        p.adicionarColunas(QStringLiteral("ECF"), {{"Ds_GTotalCriptografado", VarChar(50)}});
        p.criarIndices({{"CupomFiscal", "CupomFiscal_21", {"Dt_Movimento"}},
                        {"ItemCupomFiscal", "ItemCupomFiscal_05", {"Dt_Emissao", "Cd_Abastecimento"}},
                        {"Abastecimento", "Abastecimento_12", {"Cd_PessoaUsuaria", "De_EnderecoLogicoBico"}},
                        {"ItemCupomFiscal", "ItemCupomFiscal_06", {"Cd_PessoaUsuaria", "No_Impressora"}}});
        p.fechar();
    });
}

// Every automation setting stored records the totaliser gaps (the -1 of
// the default stored 1).
void BPAtualizarBancoDeDados::AtualizarVersao471()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao471").rodar([](QuadroDoPasso& p) {
        AlteradorDeEsquema& a = p.alterador();
        p.abrir();
        a.adicionarColuna(QStringLiteral("AutomacaoBomba"),
                          comPadrao("Ic_GerarAbastecimentoDasDiferencasDeEncerrante", Bit, "1"));
        // With a default of 0 and no nulls, coupons stored earlier count as zero in sums and
        // comparisons and need no special case.
        a.adicionarColuna(QStringLiteral("CupomFiscal"), comPadrao("Vl_NaoTributadoICMS", Money, "0"));
        a.adicionarColuna(QStringLiteral("ConPag"), comPadrao("Qt_DiasPrazo", Long, "0"));
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao473()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao473").rodar([](QuadroDoPasso& p) {
        // Companies already stored get 0, so the confirmation stays off for them until someone
        // turns it on.
        p.alterador().adicionarColuna(QStringLiteral("EmpresaUsuaria"),
                                      comPadrao("Ic_ConfirmarDiferencaGtEcfEmCupons", Bit, "0"));
        p.alterador().alterarTipo(QStringLiteral("Lmc"), QStringLiteral("Ds_Precos"), VarChar(40));
        p.fechar();
    });
}

// Every printer stored prints the company's name, CNPJ and address at the
// end of the coupon.
void BPAtualizarBancoDeDados::AtualizarVersao475()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao475").rodar([](QuadroDoPasso& p) {
        // The foreign key of the new table points to EmpresaUsuaria, which must already exist.
        p.alterador().criarTabela(zav());
        p.alterador().adicionarColuna(QStringLiteral("ECF"),
                                      comPadrao("Ic_ImprimirNomeCnpjEnderecoFinalCupom", Bit, "1"));
        p.fechar();
    });
}

// The enciphered printer values are created as texts; nothing is written.
void BPAtualizarBancoDeDados::AtualizarVersao476()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao476").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("ECF"), {{"Ds_DataUsuarioCriptografado", VarChar(50)},
                                                   {"Ds_DataSWBasicoCriptografado", VarChar(50)},
                                                   {"Ds_MFAdicionalCriptografado", VarChar(50)}});
        // Unlike the printer columns above, this one is filled at once. Ds_Bico follows the same
        // rule as Ds_Bomba in step 469, since both labels are worked out from Cd_Bomba.
        rotuloDoBico(p, "Ds_Bico");
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao477()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao477").rodar([](QuadroDoPasso& p) {
        // Coupons stored before this step get 0 from the default, not a counter read from a
        // printer.
        adicionarComPadrao(p, "CupomFiscal", comPadrao("No_ContadorCupomFiscal", Long, "0"));
        p.fechar();
    });
}

// The firmware version enciphered, and widened in the reductions Z; the
// withdrawal and supply marks and the amount of a logged document.
void BPAtualizarBancoDeDados::AtualizarVersao500()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao500").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("ECF"), {{"Ds_VersaoSoftwareBasicoCriptografado", VarChar(50)}});
        AlteradorDeEsquema& a = p.alterador();
        // Step 470 created this column with room for 6 characters; 20 is the width the same column
        // has in IdentificacaoECF, so a version text from there now fits.
        a.alterarTipo(QStringLiteral("ReducaoZ"), QStringLiteral("Ds_VersaoSoftwareBasicoECF"), VarChar(20));
        const QString log = QStringLiteral("LogDocumentoEmitidoECF");
        a.adicionarColuna(log, comPadrao("Ic_Sangria", Bit, "0"));
        a.adicionarColuna(log, comPadrao("Ic_Suprimento", Bit, "0"));
        // The amount accepts null while the two marks above do not: a document logged earlier
        // counts as neither withdrawal nor supply, but its amount stays unknown instead of reading
        // as 0.
        a.adicionarColuna(log, colunaNula(QStringLiteral("Vl_Documento"), Money));
        p.fechar();
    });
}
