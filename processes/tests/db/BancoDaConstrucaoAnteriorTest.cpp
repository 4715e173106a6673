#include "AlteradorDeEsquema.h"
#include "BPAtualizarBancoDeDados.h"
#include "CaixaQueAnota.h"
#include "CriadorBanco.h"
#include "PassoDeAtualizacao.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>

namespace {

using teste::BancoDaConstrucaoAnterior;

class AtualizacaoDaConstrucaoAnterior : public PassoDeAtualizacao {
protected:
    // The driver's boxes, were any shown, answered.
    teste::CaixaQueAnota caixas;

    // The schema and every table's rows but the stored version.
    std::pair<EsquemaNoBanco, QStringList> retratoInteiro()
    {
        sistema->AbrirConexao(QStringLiteral("Teste"));
        EsquemaNoBanco esquema = EsquemaNoBanco::ler(conexao());
        QStringList tabelas;
        for (const FormaDaTabela& t : esquema.tabelas())
            if (t.nome.compare(QLatin1String("Parametro"), Qt::CaseInsensitive) != 0)
                tabelas << t.nome;
        const QStringList linhas = EsquemaNoBanco::retratoDasLinhas(conexao(), tabelas);
        sistema->FecharConexao(QStringLiteral("Teste"));
        return {std::move(esquema), linhas};
    }
};

// The recorded database of the earlier build, its station in it, upgraded
// from 501 by one run of the driver: the schema equal to a new database's
// table by table, column by column, key by key; the reference rows equal
// to a new database's; the station's rows kept, the expense tax line whose
// CFOP code the new table lacks among them, while a new line is checked;
// the counters an earlier build left empty, now NOT NULL, hold 0.
TEST_F(AtualizacaoDaConstrucaoAnterior, De501AteARevisaoIgualAUmBancoNovo)
{
    if (!naConstrucaoAnterior())
        GTEST_SKIP() << "banco de teste indisponivel";
    ASSERT_EQ(versao(), BancoDaConstrucaoAnterior::Versao);
    executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"));
    executar(QStringLiteral("INSERT INTO ReducaoZ (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora) "
                            "VALUES (1, '2026-12-01 00:00:00', 1)"));
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(diferencasDoCatalogo(), diferencasDaConstrucaoAnterior());
    QFile log(QDir(pasta.logErros()).filePath(QStringLiteral("2024-03-05Olvesk.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString registrado = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(registrado.contains(
        QStringLiteral("A chave estrangeira R_291 da tabela TributosDespesa não foi validada: 1 linhas"),
        Qt::CaseInsensitive))
        << registrado.toStdString();
    EXPECT_EQ(registrado.count(QStringLiteral("A chave estrangeira")), 1) << registrado.toStdString();
    EXPECT_EQ(retratoDaReferencia(), retratoDaReferenciaDeUmBancoNovo());

    EXPECT_EQ(linhas(QStringLiteral("SELECT Nm_Pessoa FROM Pessoa WHERE Cd_Pessoa = 1")),
              QStringList{QStringLiteral("POSTO VEXO DEMONSTRAÇÃO")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal, Cd_TipoCartao, Cd_Cartao FROM VendaCartaoPorCupomFiscal")),
              QStringList{QStringLiteral("100|3|500")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Item, Cd_ProdutoItem, Vl_TotalItem FROM ItemNotaEntrada")),
              QStringList{QStringLiteral("1|10|6000")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Nota FROM NotaEntrada")), QStringList{QStringLiteral("4321")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Cfop FROM TributosDespesa")), QStringList{QStringLiteral("1999")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_ContadorCupomFiscal, Vl_NaoTributadoICMS FROM CupomFiscal")),
              QStringList{QStringLiteral("0|0")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_ContReducoes, Vl_GTotalFinal FROM ReducaoZ")),
              QStringList{QStringLiteral("0|0")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CFOP WHERE Cd_Cfop = '1999'")), QStringList{QStringLiteral("0")});
    EXPECT_NE(teste::numeroDoErro([&] {
                  executar(QStringLiteral("INSERT INTO TributosDespesa (Cd_PessoaUsuaria, No_Despesa, Cd_Cfop, "
                                          "No_SitTributaria, Tx_Icms, Vl_Icms, Vl_TotalItem) "
                                          "VALUES (1, 1, 1998, '00', 7, 7, 100)"));
              }),
              0)
        << "a new line names a code the CFOP table holds";
}

// Each project step run again from its own stored version changes nothing:
// the schema and every row as the first run left them.
TEST_F(AtualizacaoDaConstrucaoAnterior, CadaPassoDoProjetoDuasVezesNaoMudaNada)
{
    if (!naConstrucaoAnterior())
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    const auto depois = retratoInteiro();
    for (int32_t de = BancoDaConstrucaoAnterior::Versao; de < BPAtualizarBancoDeDados::Revisao; ++de) {
        SCOPED_TRACE(de);
        executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = %1").arg(de));
        atualizarAte(de + 1);
        EXPECT_EQ(versao(), de + 1);
        const auto outraVez = retratoInteiro();
        semDiferencas(EsquemaNoBanco::diferencas(outraVez.first, depois.first));
        EXPECT_EQ(outraVez.second, depois.second);
    }
}

// A database made from today's catalogue, stamped 501, with one earlier
// form of a table and rows in it.
struct FormaAnterior {
    const char* nome;
    std::function<void(AlteradorDeEsquema&, db::Connection&)> voltar;
    QStringList linhas;       // written into the earlier form
    QString consulta;         // what the upgrade keeps
    QStringList esperadas;
};

const QList<FormaAnterior>& formasAnteriores()
{
    static const QStringList doCupom{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"};
    static const QString cupom =
        QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                       "VALUES (1, 1, 7, '2026-12-01 00:00:00')");
    static const QList<FormaAnterior> lista = {
        {"tabelaAusente",
         [](AlteradorDeEsquema& a, db::Connection& c) {
             a.removerEstrangeira(QStringLiteral("Cliente"), QStringLiteral("FK_Cliente_GrupoCliente"));
             a.removerEstrangeira(QStringLiteral("EmpresaUsuaria"), QStringLiteral("FK_EmpresaUsuaria_GrupoCliente"));
             a.removerEstrangeira(QStringLiteral("GradeComissao"), QStringLiteral("FK_GradeComissao_GrupoCliente"));
             c.Execute(QStringLiteral("DROP TABLE GrupoCliente"));
         },
         {},
         QStringLiteral("SELECT Cd_GrupoCliente, Nm_GrupoCliente FROM GrupoCliente"),
         {QStringLiteral("1|GERAL")}},
        {"colunaAusente",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.removerColuna(QStringLiteral("ECF"), QStringLiteral("Qt_ViasBobinaECF"));
         },
         {QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 3)")},
         QStringLiteral("SELECT No_Impressora FROM ECF"),
         {QStringLiteral("3")}},
        {"vendaDeCartaoPeloCupom",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.removerEstrangeira(QStringLiteral("VendaCartaoPorCupomFiscal"),
                                  QStringLiteral("FK_VendaCartaoPorCupomFiscal_CupomFiscal"));
             a.removerEstrangeira(QStringLiteral("VendaCartaoPorCupomFiscal"),
                                  QStringLiteral("FK_VendaCartaoPorCupomFiscal_Cartao"));
             a.removerChavePrimaria(QStringLiteral("VendaCartaoPorCupomFiscal"));
             a.adicionarChavePrimaria(QStringLiteral("VendaCartaoPorCupomFiscal"), doCupom);
         },
         {cupom, QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (3, 'FROTA')"),
          QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Cd_Cliente, Nm_Pessoa) "
                         "VALUES (1, 3, 40, 5, 'ANA')"),
          QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                         "Dt_Emissao, Cd_TipoCartao, Cd_Cartao) VALUES (1, 1, 7, '2026-12-01 00:00:00', 3, 40)")},
         QStringLiteral("SELECT No_CupomFiscal, Cd_Cartao FROM VendaCartaoPorCupomFiscal"),
         {QStringLiteral("7|40")}},
        {"preparoSemPreparador",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.removerChavePrimaria(QStringLiteral("TempRelPagamento1"));
             a.removerColunas(QStringLiteral("TempRelPagamento1"), {QStringLiteral("Id_Preparador"), QStringLiteral("No_Ordem")});
         },
         {},
         QStringLiteral("SELECT COUNT(*) FROM TempRelPagamento1"),
         {QStringLiteral("0")}},
        {"itemDeEntradaComNotaEEntrega",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.adicionarColuna(QStringLiteral("ItemNotaEntrada"), Coluna{QStringLiteral("No_Nota"), tipos::Long, true, {}});
             a.adicionarColuna(QStringLiteral("ItemNotaEntrada"), Coluna{QStringLiteral("Dt_Entrega"), tipos::DateTime, true, {}});
         },
         {QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, Cd_TipoNF) "
                         "VALUES (1, 5, 77, 30, 2)"),
          QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, No_Nota, Dt_Entrega, "
                         "Vl_TotalItem) VALUES (1, 5, 1, 77, '2026-12-01 00:00:00', 12), (1, 5, 2, 77, NULL, 3)")},
         QStringLiteral("SELECT No_Item, Vl_TotalItem FROM ItemNotaEntrada ORDER BY No_Item"),
         {QStringLiteral("1|12"), QStringLiteral("2|3")}},
        {"produtoNaFormaDaCadeia",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.alterarTipo(QStringLiteral("Produto"), QStringLiteral("No_TribIcms"), tipos::VarChar(1));
             a.alterarTipo(QStringLiteral("Produto"), QStringLiteral("Vl_Preco"), tipos::Double);
             a.alterarNulidade(QStringLiteral("Produto"), QStringLiteral("Nm_Produto"), tipos::NaoNulo);
         },
         {QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_TribIcms, Vl_Preco) "
                         "VALUES (1, 5, 'GASOLINA', '2', 5.799)")},
         QStringLiteral("SELECT Cd_Produto, Nm_Produto, No_TribIcms + 1, Vl_Preco * 1000 FROM Produto"),
         {QStringLiteral("5|GASOLINA|3|5799")}},
        // Texts that are no number: each becomes the 0 the product record
        // reads for it; a number written as text keeps its value.
        {"produtoComTextosQueNaoSaoNumeros",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.alterarTipo(QStringLiteral("Produto"), QStringLiteral("No_TribIcms"), tipos::VarChar(1));
             a.alterarTipo(QStringLiteral("Produto"), QStringLiteral("Vl_Preco"), tipos::VarChar(12));
             a.alterarNulidade(QStringLiteral("Produto"), QStringLiteral("Nm_Produto"), tipos::Anulavel);
         },
         {QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, No_TribIcms, Vl_Preco) VALUES "
                         "(1, 11, '', '5.799'), (1, 12, ' ', ' 4.5 '), (1, 13, 'A', 'R$5'), (1, 14, '7', '-2'), "
                         "(1, 15, NULL, NULL), (1, 16, '-', '1.2.3'), (1, 17, '+', '.5')")},
         QStringLiteral("SELECT Cd_Produto, No_TribIcms, Vl_Preco * 1000 FROM Produto ORDER BY Cd_Produto"),
         {QStringLiteral("11|0|5799"), QStringLiteral("12|0|4500"), QStringLiteral("13|0|0"), QStringLiteral("14|7|-2000"),
          QStringLiteral("15|NULL|NULL"), QStringLiteral("16|0|0"), QStringLiteral("17|0|0")}},
        {"tipoDeCartaoAnulavel",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.alterarNulidade(QStringLiteral("TipoCartao"), QStringLiteral("Nm_TipoCartao"), tipos::Anulavel);
             a.removerColuna(QStringLiteral("TipoCartao"), QStringLiteral("Qt_PendenciasPermitidas"));
             a.adicionarColuna(QStringLiteral("TipoCartao"), Coluna{QStringLiteral("Qt_PendenciasPermitidas"), tipos::Long, true, {}});
             a.removerIndice(QStringLiteral("XIF197Cartao"));
         },
         {QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas) VALUES "
                         "(3, NULL, NULL), (4, 'FROTA', 2)")},
         QStringLiteral("SELECT Cd_TipoCartao, Nm_TipoCartao, Qt_PendenciasPermitidas FROM TipoCartao ORDER BY 1"),
         {QStringLiteral("3||0"), QStringLiteral("4|FROTA|2")}},
        {"indiceEEstrangeiraDaCadeia",
         [](AlteradorDeEsquema& a, db::Connection&) {
             a.removerIndice(QStringLiteral("XIF1Abastecimento"));
             a.adicionarEstrangeira(QStringLiteral("ItemCupomFiscal"),
                                    {QStringLiteral("Pro_IteCupFis"),
                                     {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_Produto")},
                                     QStringLiteral("Produto"), {}},
                                    AlteradorDeEsquema::Verificacao::SemVerificar);
             a.removerColuna(QStringLiteral("ItemCupomFiscal"), QStringLiteral("Fl_Tipo"));
         },
         {cupom, QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 9, 'GASOLINA')"),
          QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                         "No_Item, Cd_Produto) VALUES (1, 1, 7, '2026-12-01 00:00:00', 1, 9)")},
         QStringLiteral("SELECT No_Item, Cd_Produto, Fl_Tipo FROM ItemCupomFiscal"),
         {QStringLiteral("1|9|NULL")}},
        // A database made before the product groups joined the catalogue,
        // whose products may hold no name: the step that creates the groups
        // ties the products to them and fills the name as every step does.
        {"produtoSemNomeNemGrupos",
         [](AlteradorDeEsquema& a, db::Connection& c) {
             a.removerEstrangeira(QStringLiteral("Produto"), QStringLiteral("FK_Produto_GrupoProduto"));
             a.removerEstrangeira(QStringLiteral("GradeComissao"), QStringLiteral("FK_GradeComissao_GrupoProduto"));
             c.Execute(QStringLiteral("DROP TABLE GrupoProduto"));
             a.alterarNulidade(QStringLiteral("Produto"), QStringLiteral("Nm_Produto"), tipos::Anulavel);
         },
         {QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto) VALUES (1, 9, NULL), "
                         "(1, 10, 'GASOLINA')")},
         QStringLiteral("SELECT Cd_Produto, Nm_Produto FROM Produto ORDER BY 1"),
         {QStringLiteral("9|"), QStringLiteral("10|GASOLINA")}},
        // Revision 509's columns that the chain makes NOT NULL and its card
        // sales' indexes under an earlier build's names.
        {"colunasAnulaveisDe509",
         [](AlteradorDeEsquema& a, db::Connection&) {
             for (const auto& [tabela, coluna] :
                  {std::pair{"Produto", "Nm_Produto"}, {"Produto", "Fl_VendBomba"}, {"Cartao", "Cd_Cliente"},
                   {"Cartao", "Nm_Pessoa"},
                   {"ContaAPagar", "Cd_Fornecedor"}, {"ContaAPagar", "Cd_TipoContaAPagar"},
                   {"ECFRegistro60Mestre", "Ds_ModeloECF"}, {"TipoCartaoCliente", "Cd_Cliente"},
                   {"TipoCartaoCliente", "Cd_PessoaUsuaria"}})
                 a.alterarNulidade(QLatin1String(tabela), QLatin1String(coluna), tipos::Anulavel);
             a.removerIndice(QStringLiteral("XIF276VendaCartaoPorCupomFiscal"));
             a.removerIndice(QStringLiteral("XIF277VendaCartaoPorCupomFiscal"));
             a.criarIndice(QStringLiteral("VendaCartaoPorCupomFiscal"),
                           {QStringLiteral("XIF1VendaCartaoPorCupomFiscal"),
                            {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Impressora"),
                             QStringLiteral("No_CupomFiscal"), QStringLiteral("Dt_Emissao")}});
             a.criarIndice(QStringLiteral("VendaCartaoPorCupomFiscal"),
                           {QStringLiteral("XIF2VendaCartaoPorCupomFiscal"),
                            {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("Cd_TipoCartao"), QStringLiteral("Cd_Cartao")}});
         },
         {QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba) "
                         "VALUES (1, 9, NULL, NULL), (1, 10, 'GASOLINA', 1)"),
          QStringLiteral("INSERT INTO TipoCartao (Cd_TipoCartao, Nm_TipoCartao) VALUES (3, 'FROTA')"),
          QStringLiteral("INSERT INTO Cartao (Cd_PessoaUsuaria, Cd_TipoCartao, Cd_Cartao, Cd_Cliente, Nm_Pessoa) "
                         "VALUES (1, 3, 40, NULL, NULL), (1, 3, 41, 7, 'ANA')"),
          QStringLiteral("INSERT INTO TipoCartaoCliente (Cd_TipoCartao, Cd_Cliente, Cd_PessoaUsuaria) VALUES (3, NULL, NULL)"),
          QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, Cd_TipoContaAPagar) "
                         "VALUES (1, 1, NULL, NULL), (1, 2, 30, 2)"),
          QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora) VALUES (1, 1)"),
          QStringLiteral("INSERT INTO ECFRegistro60Mestre (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, Ds_ModeloECF) "
                         "VALUES (1, 1, '2026-12-01 00:00:00', NULL), (1, 1, '2026-12-02 00:00:00', 'MP20')")},
         QStringLiteral("SELECT 'Produto:' || CAST(Fl_VendBomba AS VARCHAR(10)) || '|' || Nm_Produto FROM Produto "
                        "UNION ALL "
                        "SELECT 'Cartao:' || CAST(Cd_Cliente AS VARCHAR(10)) || '|' || Nm_Pessoa FROM Cartao UNION ALL "
                        "SELECT 'TipoCartaoCliente:' || CAST(Cd_Cliente AS VARCHAR(10)) || '|' "
                        "|| CAST(Cd_PessoaUsuaria AS VARCHAR(10)) FROM TipoCartaoCliente UNION ALL "
                        "SELECT 'ContaAPagar:' || CAST(Cd_Fornecedor AS VARCHAR(10)) || '|' "
                        "|| CAST(Cd_TipoContaAPagar AS VARCHAR(10)) FROM ContaAPagar UNION ALL "
                        "SELECT 'ECFRegistro60Mestre:' || Ds_ModeloECF FROM ECFRegistro60Mestre ORDER BY 1"),
         {QStringLiteral("Cartao:0|"), QStringLiteral("Cartao:7|ANA"), QStringLiteral("ContaAPagar:0|4"),
          QStringLiteral("ContaAPagar:30|2"), QStringLiteral("ECFRegistro60Mestre:"),
          QStringLiteral("ECFRegistro60Mestre:MP20"), QStringLiteral("Produto:0|"), QStringLiteral("Produto:1|GASOLINA"),
          QStringLiteral("TipoCartaoCliente:0|0")}},
    };
    return lista;
}

const FormaAnterior& formaAnterior(const char* nome)
{
    const auto& lista = formasAnteriores();
    return *std::find_if(lista.begin(), lista.end(), [&](const FormaAnterior& f) { return qstrcmp(f.nome, nome) == 0; });
}

class FormasAnteriores : public AtualizacaoDaConstrucaoAnterior {
protected:
    bool preparar(const FormaAnterior& f)
    {
        m_banco = std::make_unique<teste::BancoDeTeste>();
        if (!m_banco->disponivel())
            return false;
        sistema = std::make_unique<BOSistema>();
        m_banco->apontar(sistema->ObVO());
        sistema->AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco().criar(conexao());
        const bool sqlite = conexao().motor() == db::Motor::SQLite;
        // A rebuild neither checks nor cascades, as the driver's iteration runs it.
        if (sqlite)
            conexao().Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        conexao().BeginTrans();
        AlteradorDeEsquema alterador(conexao());
        f.voltar(alterador, conexao());
        conexao().Execute(QStringLiteral("UPDATE Parametro SET No_VersaoBD = %1").arg(BancoDaConstrucaoAnterior::Versao));
        conexao().CommitTrans();
        if (sqlite)
            conexao().Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        sistema->FecharConexao(QStringLiteral("Teste"));
        for (const QString& sql : f.linhas) executar(sql);
        return true;
    }

private:
    std::unique_ptr<teste::BancoDeTeste> m_banco;
};

// Each earlier form an earlier build could leave (a table missing, a column
// missing, the card sale keyed by its coupon alone, a report work table
// without its preparer's key, purchase items holding their invoice's number
// and delivery day), or the chain's steps leave (the product's codes as text
// and its price as a float, its name NOT NULL, or texts in them that are no
// number; a declared index missing, a foreign key the catalogue no longer
// declares), is brought by the project's steps to the catalogue's, its rows
// kept.
TEST_F(FormasAnteriores, CadaUmaAteOCatalogoComSuasLinhas)
{
    for (const FormaAnterior& f : formasAnteriores()) {
        SCOPED_TRACE(f.nome);
        if (!preparar(f))
            GTEST_SKIP() << "banco de teste indisponivel";
        ASSERT_FALSE(diferencasDoCatalogo().isEmpty()) << "the earlier form differs from the catalogue";
        atualizarAte(BPAtualizarBancoDeDados::Revisao);
        EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
        semDiferencas(diferencasDoCatalogo());
        EXPECT_EQ(linhas(f.consulta), f.esperadas);
    }
}

// A database this project's build of revision 508 made, whose card types
// may hold no name and no allowance of pending sales and whose cards lack
// the chain's index by type: the next step makes both NOT NULL, each stored
// NULL taking what the record reads for it, and the index pass after the
// last step the index.
TEST_F(FormasAnteriores, De508ComNulosQueOPassoPreenche)
{
    const FormaAnterior& f = formaAnterior("tipoDeCartaoAnulavel");
    if (!preparar(f))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 508"));
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    semDiferencas(diferencasDoCatalogo());
    EXPECT_EQ(linhas(f.consulta), f.esperadas);
}

// A database this project's build of revision 509 made, with NULLs where
// the chain's columns are NOT NULL and the card sales' indexes under other
// names: the next step makes each NOT NULL, every stored NULL taking what
// the record reads (a payable's missing type the type "OUTROS"), and names
// the indexes as the chain does.
TEST_F(FormasAnteriores, De509ComNulosQueOPassoPreenche)
{
    const FormaAnterior& f = formaAnterior("colunasAnulaveisDe509");
    if (!preparar(f))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 509"));
    atualizarAte(BPAtualizarBancoDeDados::Revisao);
    EXPECT_EQ(versao(), BPAtualizarBancoDeDados::Revisao);
    semDiferencas(diferencasDoCatalogo());
    EXPECT_EQ(linhas(f.consulta), f.esperadas);
}

// The same database whose types of payable lack "OUTROS": a payable stored
// without a type has no type to take, so the step fails, the stored version
// stays at 509 and the payable keeps its NULL.
TEST_F(FormasAnteriores, De509SemOTipoOutrosRecusaOPasso)
{
    if (!preparar(formaAnterior("colunasAnulaveisDe509")))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("DELETE FROM TipoContaAPagar WHERE Cd_TipoContaAPagar = 4"));
    executar(QStringLiteral("UPDATE Parametro SET No_VersaoBD = 509"));
    EXPECT_NE(teste::numeroDoErro([&] { atualizarAte(510); }), 0);
    EXPECT_EQ(versao(), 509);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_ContasAPagar, Cd_TipoContaAPagar FROM ContaAPagar ORDER BY 1")),
              (QStringList{QStringLiteral("1|NULL"), QStringLiteral("2|2")}));
}

// A card sale whose coupon does not exist, in the card-sale table keyed by
// its coupon alone and without foreign keys: the coupon's new foreign key
// refuses it, so the step fails with its count, the stored version stays at
// 502 and neither the schema nor any row changes.
TEST_F(FormasAnteriores, VendaDeCartaoSemCupomRecusaOPasso)
{
    if (!preparar(formaAnterior("vendaDeCartaoPeloCupom")))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("INSERT INTO VendaCartaoPorCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                            "Dt_Emissao, Cd_TipoCartao, Cd_Cartao) VALUES (1, 1, 999, '2026-12-02 00:00:00', 3, 40)"));
    atualizarAte(502);
    ASSERT_EQ(versao(), 502);
    const auto antes = retratoInteiro();

    const Erro e = teste::erroDe([&] { atualizarAte(503); });
    EXPECT_EQ(e.numero(), int32_t(0x80040660));
    EXPECT_TRUE(e.descricao().contains(QStringLiteral(
        "A tabela VendaCartaoPorCupomFiscal tem 1 linhas que a nova chave recusa, solicite intervenção técnica.")))
        << e.descricao().toStdString();
    EXPECT_EQ(versao(), 502);
    const auto depois = retratoInteiro();
    semDiferencas(EsquemaNoBanco::diferencas(depois.first, antes.first));
    EXPECT_EQ(depois.second, antes.second);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal FROM VendaCartaoPorCupomFiscal ORDER BY 1")),
              (QStringList{QStringLiteral("7"), QStringLiteral("999")}));
}

}  // namespace
