/*
 * Prints bank slips through RLBoletaPreImpressa onto a test surface and checks them twice over: in
 * the surface's journal of drawing calls and in the PDF files it writes. SetUp() stores the
 * payer's and the company's addresses and fills in the company, the settings and receivable 123,
 * and each test changes just what it is about before calling Imprimir. campos() turns the journal
 * into positions in millimetres. The journal grows from slip to slip within a test, so tests that
 * print several look at its tail.
 */
#include "RelatoriosNoBanco.h"

#include "BOContaAReceber.h"
#include "ColunasDoPdf.h"
#include "PalavrasDoPdf.h"
#include "Data.h"
#include "ErroLancado.h"
#include "RLBoletaPreImpressa.h"
#include "SuperficieDeTeste.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <QDir>
#include <cmath>

namespace {

// The slip of receivable 123 of 5,000.00 (1 % a month) of payer 60, whose
// billing street is "R. DAS FLORES" in CAMPINAS/SP, house 45, "SALA 2";
// the company's street in JUNDIAI.
class RLBoletaTest : public teste::RelatoriosNoBanco {
protected:
    void SetUp() override
    {
        RelatoriosNoBanco::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        // Referenced rows come first: state, cities, street type, streets, people, customers.
        // Person 60 has a billing street; person 61 has none and serves the case of the empty
        // address.
        for (const char* sql :
             {"INSERT INTO UF (Cd_UF, Ds_SiglaUF) VALUES (1, 'SP')",
              "INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (10, 1, 'CAMPINAS')",
              "INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (11, 1, 'JUNDIAI')",
              "INSERT INTO TipoLogradouro (Cd_TipoLogradouro, Nm_TipoLogradouro, Ds_AbreviadoTipoLogradouro) "
              "VALUES (1, 'RUA', 'R')",
              "INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro) "
              "VALUES (20, 10, 1, 'DAS FLORES')",
              "INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro) "
              "VALUES (21, 11, 1, 'DO POSTO')",
              "INSERT INTO Pessoa (Cd_Pessoa, No_TipoPessoa, Nm_Pessoa, Cd_CgcCpf, Cd_LogradouroCob, No_ImovelCob, "
              "Ds_ComplementoCob) VALUES (60, 2, 'TRANSPORTES SILVA', '12.345.678/0001-95', 20, 45, 'SALA 2')",
              "INSERT INTO Pessoa (Cd_Pessoa, No_TipoPessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (61, 1, 'ANA', "
              "'123.456.789-09')",
              "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 60)",
              "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 61)"})
            executar(QLatin1String(sql));
        // Street 21 lies in JUNDIAI, which is where the place name at 0,0 of the 237 layout comes
        // from.
        empresa.setCd_Logradouro(21);
        empresa.Nm_MensagemBoleta = QStringLiteral("NAO RECEBER APOS O VENCIMENTO");
        empresa.No_TipoImpressaoBoleta = TipoImpressaoBoletaPreImpressa;
        empresa.Cd_BancoEmissaoBoleta = 237;
        empresa.Vl_DespesaBoleta = teste::reais("2.50");
        // The receivable of 5,000 set below is above this threshold, so the layout tests print no
        // charge.
        empresa.Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta = teste::reais("100");
        // Lower case here against "BOLETAS" in the surface's list of printers: the name must be
        // found whatever its case.
        sistema.Nm_ImpressoraBoleta = QStringLiteral("boletas");
        sistema.Nm_FonteImpressoraBoleta = QStringLiteral("Liberation Mono");
        sistema.Qt_TamanhoFonteImpressoraBoleta = 9;
        // Not zero, so a layout that forgot the top margin would show up as fields 5 mm too high
        // in campos().
        sistema.Qt_MargemTopoBoleta = 5;
        boleta.setObBOSistema(&bo);
        conta.setObBOSistema(&bo);
        VOContaAReceber& vo = conta.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_ContaAReceber = 123;
        vo.setCd_Pessoa(60);
        vo.Dt_Emissao = Data::civil(QDate(2024, 3, 5), QTime(0, 0));
        vo.Dt_Vencimento = Data::civil(QDate(2024, 4, 4), QTime(0, 0));
        vo.Vl_Debito = teste::reais("5000");
        vo.Tx_Mora = teste::reais("1");
    }

    // The journal's texts as "left,top text" in millimetres, margins taken off.
    QStringList campos() const
    {
        QStringList r;
        for (const QString& linha : superficie.diario().filter(QStringLiteral("texto "))) {
            const QStringList p = linha.split(QLatin1Char(' '));
            // There are about 56.7 twips to a millimetre. A text 18 mm down is at about 1021
            // twips; 1021 / 56.7 rounds to 18, and less the margin of 5 that gives 13. The
            // rounding absorbs the fraction lost in whole twips.
            const auto mm = [](const QString& twips, int margem) { return qRound(twips.toInt() / 56.7) - margem; };
            r << QStringLiteral("%1,%2 %3")
                     .arg(mm(p[1], sistema.Qt_MargemEsquerdaBoleta))
                     .arg(mm(p[2], sistema.Qt_MargemTopoBoleta))
                     .arg(linha.section(QLatin1Char(' '), 3));
        }
        return r;
    }

    // Must stay ahead of the two references below, which are bound to its members when the fixture
    // is built.
    teste::SuperficieDeTeste impressoras{{QStringLiteral("Laser"), QStringLiteral("BOLETAS")}};
    SuperficieEmPdf& superficie = impressoras.superficie;
    QTemporaryDir& pasta = impressoras.pasta;
    RLBoletaPreImpressa boleta;
    BOContaAReceber conta;
};

TEST_F(RLBoletaTest, LayoutDoBanco237)
{
    EXPECT_TRUE(boleta.Imprimir(conta));
    // The daily interest is 5,000 x 1 % / 30 = 1.67. Amounts are padded on the left to 14
    // characters: 5.000,00 has 8 and gets 6 blanks, 1,67 has 4 and gets 10.
    EXPECT_EQ(campos(), QStringList({QStringLiteral("0,0 JUNDIAI"), QStringLiteral("125,0 04/04/2024"),
                                     QStringLiteral("0,13 05/03/2024"), QStringLiteral("25,13 000.123"),
                                     QStringLiteral("67,13 DM"), QStringLiteral("125,20       5.000,00"),
                                     QStringLiteral("75,26           1,67"),
                                     QStringLiteral("0,32 NAO RECEBER APOS O VENCIMENTO"),
                                     QStringLiteral("0,57 TRANSPORTES SILVA"),
                                     QStringLiteral("0,60 R. DAS FLORES, 45 SALA 2 - CAMPINAS/SP"),
                                     QStringLiteral("0,63 12.345.678/0001-95")}));
    EXPECT_EQ(superficie.arquivos(QStringLiteral("BOLETAS")).size(), 1);
    // The slip went to BOLETAS, yet the printer that was current before the call is current again
    // afterwards.
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("Laser"));
    EXPECT_EQ(superficie.diario().filter(QStringLiteral("fonte")).last(), QStringLiteral("fonte Liberation Mono 9"));
}

TEST_F(RLBoletaTest, LayoutDoBanco389)
{
    empresa.Cd_BancoEmissaoBoleta = 389;
    // With no interest the 389 layout still prints its line, as MORA DIARIA:0,00.
    conta.ObVO().Tx_Mora = Currency();
    EXPECT_TRUE(boleta.Imprimir(conta));
    EXPECT_EQ(campos(), QStringList({QStringLiteral("135,0 04/04/2024"), QStringLiteral("0,13 05/03/2024"),
                                     QStringLiteral("35,13 000.123"), QStringLiteral("70,13 DM"),
                                     QStringLiteral("135,19       5.000,00"), QStringLiteral("0,25 MORA DIARIA:0,00"),
                                     QStringLiteral("0,30 NAO RECEBER APOS O VENCIMENTO"),
                                     QStringLiteral("0,56 TRANSPORTES SILVA"),
                                     QStringLiteral("0,59 R. DAS FLORES, 45 SALA 2 - CAMPINAS/SP"),
                                     QStringLiteral("0,62 12.345.678/0001-95")}));
}

// Each bank's slip read back from its PDF in lines and columns, with the
// left margin 0 and 5 mm.
TEST_F(RLBoletaTest, CadaBancoEmColunasDoPdf)
{
    for (const int banco : {237, 389}) {
        for (const int margem : {0, 5}) {
            SCOPED_TRACE(QStringLiteral("banco %1 margem %2").arg(banco).arg(margem).toStdString());
            empresa.Cd_BancoEmissaoBoleta = banco;
            sistema.Qt_MargemEsquerdaBoleta = static_cast<uint8_t>(margem);
            // Marks where this slip's part of the journal begins; without it the PDF of one slip
            // would be compared with the drawing calls of those before it as well.
            const qsizetype antes = superficie.diario().size();
            EXPECT_TRUE(boleta.Imprimir(conta));
            const QStringList arquivos = superficie.arquivos(QStringLiteral("BOLETAS"));
            teste::conferirColunas(superficie.diario().mid(antes), arquivos.last());
        }
    }
}

// At 10 points a line is 4 mm high and the payer's lines are 3 mm apart:
// each drawn within its pitch, none touching the next, each at its top.
TEST_F(RLBoletaTest, LinhasDoPagadorNaoSeTocam)
{
    sistema.Qt_TamanhoFonteImpressoraBoleta = 10;
    struct Caso {
        int banco;
        // Where the payer's name stands in each layout without the margin, the same 57 and 56 as
        // in the two layout tests.
        int topoDoPagador;
    };
    for (const Caso& c : {Caso{237, 57}, Caso{389, 56}}) {
        SCOPED_TRACE(c.banco);
        empresa.Cd_BancoEmissaoBoleta = c.banco;
        EXPECT_TRUE(boleta.Imprimir(conta));
        const QList<teste::PalavraDoPdf> palavras =
            teste::palavrasDoPdf(superficie.arquivos(QStringLiteral("BOLETAS")).last());
        EXPECT_EQ(teste::cruzamentos(palavras), QStringList());
        // For bank 237 this is 57 + 5 = 62, so the name, address and document number are looked
        // for at 62, 65 and 68 mm.
        const int topo = c.topoDoPagador + sistema.Qt_MargemTopoBoleta;
        EXPECT_TRUE(teste::temPalavra(palavras, QStringLiteral("TRANSPORTES"), 0, topo));
        EXPECT_TRUE(teste::temPalavra(palavras, QStringLiteral("R."), 0, topo + 3));
        EXPECT_TRUE(teste::temPalavra(palavras, QStringLiteral("12.345.678/0001-95"), 0, topo + 6));
    }
}

// The charge shows only below the threshold and when positive; any bank
// but 389 prints 237's layout.
TEST_F(RLBoletaTest, DespesaDaBoletaPelaRegra)
{
    struct Caso {
        const char* nome;
        int banco;
        const char* valor;
        const char* limite;
        const char* despesa;
        bool mostrada;
    };
    // Each row isolates one condition: 100 against a limit of 100 is not below it, and with a
    // limit of zero even 0.01 gets no charge. Banks 0 and 500 stand for those without a layout of
    // their own.
    const Caso casos[] = {{"abaixo do limite", 0, "99.99", "100", "2.50", true},
                          {"no limite", 500, "100", "100", "2.50", false},
                          {"acima", 237, "150", "100", "2.50", false},
                          {"limite zero", 237, "0.01", "0", "2.50", false},
                          {"despesa zero", 237, "10", "100", "0", false},
                          {"despesa negativa", 237, "10", "100", "-1", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        superficie.KillDoc();
        const qsizetype antes = superficie.diario().size();
        empresa.Cd_BancoEmissaoBoleta = c.banco;
        empresa.Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta = teste::reais(c.limite);
        empresa.Vl_DespesaBoleta = teste::reais(c.despesa);
        conta.ObVO().Vl_Debito = teste::reais(c.valor);
        EXPECT_TRUE(boleta.Imprimir(conta));
        // A slip has 11 fields, and the charge makes a twelfth. Taking that many from the end
        // drops the slips printed before, and the check of the first field proves that the cut
        // falls at the start of this one.
        const QStringList desta = campos().mid(campos().size() - (c.mostrada ? 12 : 11));
        EXPECT_EQ(desta.front(), QStringLiteral("0,0 JUNDIAI"));
        EXPECT_EQ(desta.contains(QStringLiteral("125,45           2,50")), c.mostrada);
        EXPECT_GT(superficie.diario().size(), antes);
    }
}

// A thousand million no longer fits 14 characters and is cut; house 0
// prints no number; a payer without billing street keeps the separators:
// a full stop, a comma, the spaced hyphen and the slash.
TEST_F(RLBoletaTest, ValoresNosLimitesDoFormulario)
{
    conta.ObVO().Vl_Debito = teste::reais("1000000000");
    conta.ObVO().Tx_Mora = Currency();
    EXPECT_TRUE(boleta.Imprimir(conta));
    EXPECT_TRUE(campos().contains(QStringLiteral("125,20 1.000.000.000,")));
    executar(QStringLiteral("UPDATE Pessoa SET No_ImovelCob = 0, Ds_ComplementoCob = NULL WHERE Cd_Pessoa = 60"));
    // The changed address is printed through a new object carrying the same data, not through
    // conta, which has already printed this payer once.
    BOContaAReceber outra;
    outra.setObBOSistema(&bo);
    outra.ObVO() = conta.ObVO();
    EXPECT_TRUE(boleta.Imprimir(outra));
    // The address is the field before the last, with the document number after it. The number and
    // complement are gone, but the comma after the street remains.
    EXPECT_EQ(campos().at(campos().size() - 2), QStringLiteral("0,60 R. DAS FLORES, - CAMPINAS/SP"));
    BOContaAReceber semRua;
    semRua.setObBOSistema(&bo);
    semRua.ObVO() = conta.ObVO();
    semRua.ObVO().setCd_Pessoa(61);
    EXPECT_TRUE(boleta.Imprimir(semRua));
    EXPECT_EQ(campos().at(campos().size() - 2), QStringLiteral("0,60 . , - /"));
}

// Print type 2, or any type but 1: nothing printed, false, the slip
// printer made current and the previous one back.
TEST_F(RLBoletaTest, TipoDeImpressaoSemLayout)
{
    for (const auto tipo : {TipoImpressaoBoletaA4, static_cast<TipoImpressaoBoletaEnum>(0)}) {
        empresa.No_TipoImpressaoBoleta = tipo;
        EXPECT_FALSE(boleta.Imprimir(conta));
    }
    EXPECT_TRUE(superficie.diario().filter(QStringLiteral("texto")).isEmpty());
    // Two entries for each of the two calls: the switch to the slip printer and the way back, made
    // even though nothing is drawn.
    EXPECT_EQ(superficie.diario().filter(QStringLiteral("impressora")),
              QStringList({QStringLiteral("impressora BOLETAS"), QStringLiteral("impressora Laser"),
                           QStringLiteral("impressora BOLETAS"), QStringLiteral("impressora Laser")}));
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

// A failure in the layout leaves through both members, the slip printer
// still current.
TEST_F(RLBoletaTest, FalhaNoLayoutPassaPelosDoisMembros)
{
    // With the folder gone the surface has nowhere to write its PDF, which makes the failure come
    // up inside the layout method.
    ASSERT_TRUE(pasta.remove());
    const Erro e = teste::erroDe([&] { boleta.Imprimir(conta); });
    EXPECT_EQ(e.numero(), ErroNumero::AcessoAoCaminho);
    // Each member adds its own name as the error passes, the inner one first. Each piece ends in a
    // comma and a blank and the next begins with a blank, hence the two blanks in the middle.
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> RLBoleta.Imprimir237PreImpressa,  -> RLBoleta.Imprimir, ")))
        << e.fonte().toStdString();
    EXPECT_EQ(superficie.impressoraAtual(), QStringLiteral("BOLETAS"));
}

}  // namespace
