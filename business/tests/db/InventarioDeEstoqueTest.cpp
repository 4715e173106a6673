#include "ContagemDeEstoqueDeTeste.h"

#include "../DialogoGravado.h"
#include "ErroLancado.h"
#include "PastaDeTrabalho.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

using teste::erroDe;

const QDateTime hoje = produtos::dia(5);

// Rows 3 to 7 of the count sheet, by group then name: AGUA MINERAL (20) of
// BEBIDAS, then "  OLEO 1L  " (12, its blanks sort it first), ADITIVO (10),
// FLUIDO (11) and ZERO (14) of LUBRIFICANTES; ten of each lubricant, five
// waters (three at the opening and two found over on the 1st), no ZERO.
class InventarioDeEstoqueTest : public ContagemDeEstoqueDeTeste {
protected:
    void SetUp() override
    {
        ContagemDeEstoqueDeTeste::SetUp();
        if (IsSkipped())
            return;
        sistema.ObVO().Ds_PathArquivos = pasta.caminho();
        QDir(pasta.caminho()).mkdir(QStringLiteral("Inventario"));
        produtoNomeado(20, QStringLiteral("AGUA MINERAL"), 2, 2, 3, 1);
        produtoNomeado(10, QStringLiteral("ADITIVO"), 1, 9.9, 10, 2.5);
        produtoNomeado(11, QStringLiteral("FLUIDO"), 1, 0, 10, 3);
        produtoNomeado(12, QStringLiteral("  OLEO 1L  "), 1, 1234.5, 10, 2.125);
        produtoNomeado(14, QStringLiteral("ZERO"));
        sobra(20, 2);
    }

    QString exportar(int32_t produtoInicial = 0, int32_t produtoFinal = std::numeric_limits<int32_t>::max(),
                     int16_t grupoInicial = 0, int16_t grupoFinal = std::numeric_limits<int16_t>::max())
    {
        QString caminho = QStringLiteral("(não escrito)");
        EXPECT_FALSE(empresaDoSistema().GerarArquivoExcelInventarioEstoque(andamento, caminho, produtoInicial,
                                                                           produtoFinal, grupoInicial, grupoFinal));
        return caminho;
    }

    // The exported workbook with the counts a person typed into column D.
    QString contar(const std::function<void(Planilha& contagem)>& digitar)
    {
        const QString caminho = exportar();
        PastaDeTrabalho pasta = PastaDeTrabalho::abrir(caminho);
        digitar(pasta.planilha(1));
        pasta.salvarComo(caminho);
        return caminho;
    }

    void importar(const QString& caminho)
    {
        EXPECT_FALSE(empresaDoSistema().importarArquivoExcelInventarioEstoque(andamento, caminho));
    }

    // The ledger rows of the day as "product type document quantity".
    QStringList lancamentosDoDia()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Cardex WHERE Dt_Emissao = %1 ORDER BY Cd_LancamentoCardex")
                    .arg(DialetoSql::date(hoje)),
                &con(), db::adOpenStatic, db::adLockReadOnly);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(QString::number(rs.valor(QStringLiteral("Cd_Produto")).paraLong()),
                          QString::number(rs.valor(QStringLiteral("No_Tipo")).paraLong()),
                          rs.valor(QStringLiteral("Nm_Doc")).paraString(),
                          QString::number(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble()));
        return r;
    }

    QList<double> estoques() { return {estoque(20), estoque(10), estoque(11), estoque(12), estoque(14)}; }

    DialogosGravados dialogos;
};

// The sheet as the export writes it: a title with the moment of the run,
// headers, one row per product with a hidden code, cost and total, the
// difference formula, and the control copy under protection; the file is
// named after the same moment. Today's consolidated stock keeps ZERO.
TEST_F(InventarioDeEstoqueTest, ExportacaoEscreveAPlanilhaDeContagem)
{
    const QString caminho = exportar();
    EXPECT_EQ(caminho, QDir(pasta.caminho()).filePath(QStringLiteral("Inventario/2024-03-05 14-07-09.xlsx")));
    EXPECT_EQ(consolidado(hoje), (QStringList{QStringLiteral("10: 10 2.5"), QStringLiteral("11: 10 3"),
                                              QStringLiteral("12: 10 2.125"), QStringLiteral("14: 0 0"),
                                              QStringLiteral("20: 5 1")}));

    const PastaDeTrabalho lida = PastaDeTrabalho::abrir(caminho);
    const Planilha& contagem = lida.planilha(1);
    EXPECT_EQ(contagem.valor(QStringLiteral("A1")).paraString(),
              QStringLiteral("PLANILHA PARA INVENTÁRIO DE ESTOQUE, EMITIDO EM 05/03/24 14:07:09"));
    QStringList cabecalhos;
    for (int coluna = 1; coluna <= 8; ++coluna)
        cabecalhos << contagem.valor(2, coluna).paraString();
    EXPECT_EQ(cabecalhos.join(u'|'),
              QStringLiteral("GRUPO|CODIGO|PRODUTO|ESTOQUE FISICO|ESTOQUE SISTEMA|CUSTO|TOTAL|DIFERENÇA"));

    QStringList linhas;
    for (int linha = 3; linha <= 8; ++linha) {
        QStringList celulas;
        for (int coluna = 1; coluna <= 7; ++coluna)
            celulas << contagem.valor(linha, coluna).paraString();
        linhas << celulas.join(u'|');
    }
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("BEBIDAS|20|AGUA MINERAL(R$2,00)||5|1|5"),
                                   QStringLiteral("LUBRIFICANTES|12|OLEO 1L(R$1.234,50)||10|2,125|21,25"),
                                   QStringLiteral("LUBRIFICANTES|10|ADITIVO(R$9,90)||10|2,5|25"),
                                   QStringLiteral("LUBRIFICANTES|11|FLUIDO(R$0,00)||10|3|30"),
                                   QStringLiteral("LUBRIFICANTES|14|ZERO(R$0,00)||0|0|0"),
                                   QStringLiteral("||||||")}));
    EXPECT_EQ(contagem.formula(QStringLiteral("H3")), QStringLiteral("= E3 - D3"));
    EXPECT_EQ(contagem.formula(QStringLiteral("H7")), QStringLiteral("= E7 - D7"));
    // Each difference is stored with its result, the system stock until a
    // count is typed, so a program that shows stored results shows it.
    QList<double> diferencas;
    for (int linha = 3; linha <= 7; ++linha)
        diferencas << contagem.valor(linha, 8).paraDouble();
    EXPECT_EQ(diferencas, (QList<double>{5, 10, 10, 10, 0}));
    for (const char* oculta : {"B", "F", "G"})
        EXPECT_EQ(contagem.larguraColuna(QLatin1String(oculta)), 0) << oculta;
    EXPECT_EQ(contagem.larguraColuna(QStringLiteral("C")), 40);
    EXPECT_FALSE(contagem.protegida());

    const Planilha& controle = lida.planilha(2);
    EXPECT_TRUE(controle.protegida());
    EXPECT_EQ(controle.valor(QStringLiteral("E1")).paraString(), QStringLiteral("ESTOQUE SISTEMA"));
    EXPECT_EQ(controle.valor(QStringLiteral("C4")).paraString(), QStringLiteral("OLEO 1L(R$1.234,50)"));
    EXPECT_EQ(controle.valor(QStringLiteral("B7")).paraLong(), 14);
    EXPECT_TRUE(controle.valor(QStringLiteral("D3")).ehEmpty());

    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Acao=Atualizando estoque consolidado AGUA MINERAL")));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Acao=Linha 2 de 5")));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Percentual.Caption=80,0%")));
}

// Bounds keep the rows within them, written from row 3 without gaps.
TEST_F(InventarioDeEstoqueTest, ExportacaoSoDosProdutosEGruposPedidos)
{
    struct Caso {
        const char* nome;
        int32_t produtoInicial, produtoFinal;
        int16_t grupoInicial, grupoFinal;
        QList<int32_t> codigos;
    };
    const int32_t todos = std::numeric_limits<int32_t>::max();
    const int16_t grupos = std::numeric_limits<int16_t>::max();
    const Caso casos[] = {
        {"codigos de 11 a 20", 11, 20, 0, grupos, {20, 12, 11, 14}},
        {"um grupo", 0, todos, 2, 2, {20}},
        {"codigos e grupo", 10, 11, 1, 1, {10, 11}},
        {"nada no intervalo", 15, 19, 0, grupos, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        relogio.avancar(1000);  // a file of its own
        const PastaDeTrabalho lida =
            PastaDeTrabalho::abrir(exportar(c.produtoInicial, c.produtoFinal, c.grupoInicial, c.grupoFinal));
        QList<int32_t> codigos;
        for (int linha = 3; !lida.planilha(1).valor(linha, 1).ehEmpty(); ++linha) {
            codigos << lida.planilha(1).valor(linha, 2).paraLong();
            EXPECT_EQ(lida.planilha(2).valor(linha, 2).paraLong(), codigos.last());
        }
        EXPECT_EQ(codigos, c.codigos);
    }
}

// A count typed as a number or as text the Brazilian way posts its
// difference as a loss or a surplus dated today, a zero difference too; an
// empty count posts nothing.
TEST_F(InventarioDeEstoqueTest, ContagemDigitadaViraSobrasEPerdas)
{
    const QString caminho = contar([](Planilha& contagem) {
        contagem.definirValor(QStringLiteral("D4"), 10);
        contagem.definirValor(QStringLiteral("D5"), 7);
        contagem.definirValor(QStringLiteral("D6"), QStringLiteral("12,5"));
    });
    // The workbook saved with the counts stores the differences they make;
    // a count typed as text is left for the spreadsheet program to reckon.
    const Planilha contada = PastaDeTrabalho::abrir(caminho).planilha(1);
    EXPECT_EQ(contada.valor(QStringLiteral("H4")).paraDouble(), 0);
    EXPECT_EQ(contada.valor(QStringLiteral("H5")).paraDouble(), 3);
    EXPECT_EQ(contada.valor(QStringLiteral("H6")), Variant(QString()));
    EXPECT_EQ(contada.valor(QStringLiteral("H7")).paraDouble(), 0);
    importar(caminho);

    EXPECT_EQ(lancamentosDoDia(), (QStringList{QStringLiteral("12 11 ENTRADA INVEN 0"),
                                               QStringLiteral("10 21 SAIDA INVENT. 3"),
                                               QStringLiteral("11 11 ENTRADA INVEN 2.5")}));
    EXPECT_EQ(estoques(), (QList<double>{5, 7, 12.5, 10, 0}));
    EXPECT_EQ(dialogos.chamadas.mid(0, 3),
              (QStringList{QStringLiteral("Titulo=Abrindo arquivo"), QStringLiteral("Mensagem=Abrindo arquivo Excel"),
                           QStringLiteral("Show")}));
    EXPECT_TRUE(dialogos.chamadas.contains(QStringLiteral("Mensagem=Validando arquivo Excel, linha:7")));
    EXPECT_FALSE(dialogos.chamadas.contains(QStringLiteral("Mensagem=Validando arquivo Excel, linha:8")));
    EXPECT_EQ(dialogos.chamadas.last(), QStringLiteral("Hide"));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Progresso.Max=8")));
    EXPECT_EQ(andamento.chamadas.filter(QStringLiteral("Acao=Linha ")).last(), QStringLiteral("Acao=Linha 8 de 8"));
    EXPECT_TRUE(andamento.chamadas.contains(QStringLiteral("Percentual.Caption=100,0%")));

    // The same workbook again posts the same differences again.
    importar(caminho);
    EXPECT_EQ(lancamentosDoDia().size(), 6);
    EXPECT_EQ(estoques(), (QList<double>{5, 4, 15, 10, 0}));
}

// A count typed as text is read the Brazilian way and strictly: a dot
// that groups no thousands or a currency sign refuses the whole workbook,
// naming the rows, before anything is posted; mended, it posts.
TEST_F(InventarioDeEstoqueTest, ContagemQueNaoENumeroRecusaAPlanilha)
{
    const auto digitar = [](const char* d5, const char* d6) {
        return [=](Planilha& contagem) {
            contagem.definirValor(QStringLiteral("D3"), QStringLiteral("7,5"));
            contagem.definirValor(QStringLiteral("D4"), QStringLiteral("1.234,5"));
            contagem.definirValor(QStringLiteral("D5"), QString::fromUtf8(d5));
            contagem.definirValor(QStringLiteral("D6"), QString::fromUtf8(d6));
        };
    };
    const Erro e = erroDe([&] { importar(contar(digitar("7.5", "R$ 3,00"))); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("01) O estoque físico digitado não é um número na linha 5,\r"
                                            "02) O estoque físico digitado não é um número na linha 6"));
    EXPECT_TRUE(lancamentosDoDia().isEmpty());
    EXPECT_EQ(estoques(), (QList<double>{5, 10, 10, 10, 0}));

    relogio.avancar(1000);  // a file of its own
    importar(contar(digitar("", "")));
    EXPECT_EQ(lancamentosDoDia(), (QStringList{QStringLiteral("20 11 ENTRADA INVEN 2.5"),
                                               QStringLiteral("12 11 ENTRADA INVEN 1224.5")}));
    EXPECT_EQ(estoques(), (QList<double>{7.5, 10, 10, 1234.5, 0}));
}

// The sheet ends at the first empty group cell; a row added below the
// exported ones has no control copy to compare and is posted.
TEST_F(InventarioDeEstoqueTest, FimDaPlanilhaELinhaAcrescentada)
{
    importar(contar([](Planilha& contagem) {
        contagem.definirValor(QStringLiteral("D3"), 4);
        contagem.definirValor(QStringLiteral("D5"), 9);
        contagem.definirValor(QStringLiteral("A8"), QStringLiteral("NOVOS"));
        contagem.definirValor(QStringLiteral("B8"), 11);
        contagem.definirValor(QStringLiteral("E8"), 11);
        contagem.definirValor(QStringLiteral("D8"), 13);
    }));
    EXPECT_EQ(lancamentosDoDia(), (QStringList{QStringLiteral("20 21 SAIDA INVENT. 1"),
                                               QStringLiteral("10 21 SAIDA INVENT. 1"),
                                               QStringLiteral("11 11 ENTRADA INVEN 2")}));

    importar(contar([](Planilha& contagem) {
        contagem.definirValor(QStringLiteral("A6"), Variant());
        contagem.definirValor(QStringLiteral("D5"), 1);
        contagem.definirValor(QStringLiteral("D7"), 1);
        contagem.definirValor(QStringLiteral("E7"), 99);  // beyond the end: neither compared nor posted
    }));
    // Against the stock the second export wrote: 9 after the first count.
    EXPECT_EQ(lancamentosDoDia().last(), QStringLiteral("10 21 SAIDA INVENT. 8"));
    EXPECT_EQ(lancamentosDoDia().size(), 4);
}

// A workbook that cannot be read, lacks its control sheet or had a
// protected cell changed stops with its error before anything is posted.
TEST_F(InventarioDeEstoqueTest, PlanilhaRuimNaoLancaNada)
{
    struct Caso {
        const char* nome;
        std::function<QString()> arquivo;
        int32_t numero;
        const char* descricao;
    };
    const auto alterada = [this](std::function<void(Planilha&)> mudar) {
        return [this, mudar] {
            relogio.avancar(1000);
            return contar([&](Planilha& contagem) {
                contagem.definirValor(QStringLiteral("D4"), 1);
                mudar(contagem);
            });
        };
    };
    const Caso casos[] = {
        {"celulas protegidas alteradas, texto no estoque do sistema",
         alterada([](Planilha& p) {
             p.definirValor(QStringLiteral("B4"), 99);
             p.definirValor(QStringLiteral("E5"), QStringLiteral("dez"));
             p.definirValor(QStringLiteral("C6"), QStringLiteral("OLEO 2L"));
             p.definirValor(QStringLiteral("B7"), QStringLiteral("14"));
             p.definirValor(QStringLiteral("C7"), 14);
             p.definirValor(QStringLiteral("E7"), Variant());
         }),
         ErroNumero::Validacao,
         "01) Foi alterado código do produto na linha 4,\r"
         "02) Foi alterado o estoque do sistema na linha 5,\r"
         "03) Foi alterado a descrição do produto na linha 6,\r"
         "04) Foi alterado código do produto na linha 7,\r"
         "05) Foi alterado a descrição do produto na linha 7"},
        {"contagem e estoque digitados que nao sao numeros, ate na linha que fecha a planilha",
         alterada([](Planilha& p) {
             p.definirValor(QStringLiteral("D7"), QStringLiteral("sete"));
             p.definirValor(QStringLiteral("A8"), QStringLiteral("NOVOS"));
             p.definirValor(QStringLiteral("B8"), 11);
             p.definirValor(QStringLiteral("E8"), QStringLiteral("7.5"));
             p.definirValor(QStringLiteral("D8"), 1);
             p.definirValor(QStringLiteral("B9"), 12);
             p.definirValor(QStringLiteral("E9"), 3);
             p.definirValor(QStringLiteral("D9"), QStringLiteral("1e1"));
         }),
         ErroNumero::Validacao,
         "01) O estoque físico digitado não é um número na linha 7,\r"
         "02) O estoque do sistema não é um número na linha 8,\r"
         "03) O estoque físico digitado não é um número na linha 9"},
        {"sem a planilha de controle",
         [this] {
             const QString caminho = pasta.caminho(QStringLiteral("uma.xlsx"));
             PastaDeTrabalho({Planilha(QStringLiteral("Plan1"))}, 1).salvarComo(caminho);
             return caminho;
         },
         ErroNumero::IndiceForaDoIntervalo, nullptr},
        {"arquivo vazio",
         [this] {
             const QString caminho = pasta.caminho(QStringLiteral("vazio.xlsx"));
             QFile f(caminho);
             f.open(QIODevice::WriteOnly);
             return caminho;
         },
         ErroNumero::FormatoDeArquivoInvalido, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString caminho = caso.arquivo();
        const QList<double> antes = estoques();
        const Erro e = erroDe([&] { importar(caminho); });
        EXPECT_EQ(e.numero(), caso.numero);
        if (caso.descricao) {
            EXPECT_EQ(e.descricao(), QString::fromUtf8(caso.descricao));
            EXPECT_EQ(e.fonte(), QStringLiteral("BOEmpresaUsuaria.importarArquivoExcelInventarioEstoque -> "
                                                "BOEmpresaUsuaria.importarArquivoExcelInventarioEstoque"));
        }
        EXPECT_TRUE(lancamentosDoDia().isEmpty());
        EXPECT_EQ(estoques(), antes);
    }
}

// A row that cannot be posted (a code no product has) takes the rows posted
// before it back with it.
TEST_F(InventarioDeEstoqueTest, FalhaAoLancarDesfazALeitura)
{
    const QString caminho = contar([](Planilha& contagem) {
        contagem.definirValor(QStringLiteral("D4"), 1);
        contagem.definirValor(QStringLiteral("D5"), 2);
        contagem.definirValor(QStringLiteral("A8"), QStringLiteral("NOVOS"));
        contagem.definirValor(QStringLiteral("B8"), 999);
        contagem.definirValor(QStringLiteral("E8"), 1);
        contagem.definirValor(QStringLiteral("D8"), 0);
    });
    const Erro e = erroDe([&] { importar(caminho); });
    EXPECT_NE(e.numero(), 0);
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String("BOEmpresaUsuaria.importarArquivoExcelInventarioEstoque")))
        << e.fonte().toStdString();
    EXPECT_TRUE(lancamentosDoDia().isEmpty());
    EXPECT_EQ(estoques(), (QList<double>{5, 10, 10, 10, 0}));
}

}  // namespace
