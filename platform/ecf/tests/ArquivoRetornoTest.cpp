#include "SimuladorDeTeste.h"

#include "Cp1252.h"

#include <QFile>

using teste::colunas;
using teste::SimuladorDeTeste;

namespace {

class ArquivoRetorno : public SimuladorDeTeste {
protected:
    QStringList linhasDoRetorno() const
    {
        QFile f(sim.arquivoRetorno());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        return Cp1252::decodificar(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QString linhaCom(const QStringList& linhas, const QString& rotulo) const
    {
        for (const QString& l : linhas)
            if (l.startsWith(rotulo))
                return l;
        ADD_FAILURE() << "no line " << rotulo.toStdString();
        return {};
    }

    // A day with 100,00 sold, 10,00 of it cancelled, 2,00 discount, then its Z.
    void diaReduzido()
    {
        abrirCupomComItem("00090,000");
        ASSERT_EQ(sim.VendeItemDepartamento("2", "AGUA", "FF", "00010,000", "0001,000", "00,00", "00,00", "1", "UN"), 1);
        ASSERT_EQ(sim.CancelaItemAnterior(), 1);
        ASSERT_EQ(sim.IniciaFechamentoCupom("D", "$", "2.00"), 1);
        ASSERT_EQ(sim.EfetuaFormaPagamento("Dinheiro", "8800"), 1);
        ASSERT_EQ(sim.TerminaFechamentoCupom(""), 1);
        ASSERT_EQ(sim.ReducaoZ("01/03/24", "22:00:00"), 1);
    }
};

TEST_F(ArquivoRetorno, MestreTrazOsValoresNasColunasLidas)
{
    diaReduzido();
    ASSERT_EQ(sim.RelatorioTipo60Mestre(), 1);
    const QStringList l = linhasDoRetorno();
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Data de emissão")), 43, 52), QStringLiteral("01/03/2024"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Número do equip")), 49, 52), QStringLiteral("0001"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Modelo do docu")), 49, 52), QStringLiteral("2D  "));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("COO inici")), 44, 52), QStringLiteral("000000001"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("COO final")), 44, 52), QStringLiteral("000000002"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Contador")), 49, 52), QStringLiteral("0001"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Reinicio")), 49, 52), QStringLiteral("0001"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Venda Br")), 39, 53), QStringLiteral("000000000010000"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Totaliza")), 39, 53), QStringLiteral("000000000010000"));
}

TEST_F(ArquivoRetorno, AnaliticoTemDataOuNumeroEmTodaLinhaEOsTotalizadoresAposF)
{
    diaReduzido();
    ASSERT_EQ(sim.RelatorioTipo60Analitico(), 1);
    const QStringList l = linhasDoRetorno();
    for (const QString& linha : l) {
        const QString campo = colunas(linha, 43, 52);
        EXPECT_TRUE(campo.size() == 10 && (campo.toLongLong() > 0 || campo == QStringLiteral("0000000000")
                                           || QDate::fromString(campo, QStringLiteral("dd/MM/yyyy")).isValid()))
            << linha.toStdString();
    }
    EXPECT_TRUE(linhaCom(l, QStringLiteral("Número de série")).contains(QStringLiteral("BE0000SIM000001")));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Cancelamentos")), 39, 53).toLongLong(), 1000);
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Descontos")), 39, 53).toLongLong(), 200);
    const qsizetype primeiroF = l.indexOf(linhaCom(l, QStringLiteral("F")));
    QStringList tipos;
    for (qsizetype i = primeiroF; i < l.size(); ++i)
        tipos << l[i].left(4);
    EXPECT_EQ(tipos.first().left(1), QStringLiteral("F"));
    EXPECT_TRUE(tipos.contains(QStringLiteral("1700")));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("1700")), 39, 53).toLongLong(), 9000);
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("F ")), 39, 53).toLongLong(), 0);
}

TEST_F(ArquivoRetorno, SemReducaoORelatorioDescreveODiaEmCurso)
{
    abrirCupomComItem("00005,000");
    fecharCupom();
    ASSERT_EQ(sim.RelatorioTipo60Mestre(), 1);
    const QStringList l = linhasDoRetorno();
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Data de emissão")), 43, 52), QStringLiteral("01/03/2024"));
    EXPECT_EQ(colunas(linhaCom(l, QStringLiteral("Venda Br")), 39, 53).toLongLong(), 500);
}

TEST_F(ArquivoRetorno, SemComoGravarORetornoAnswers8)
{
    QDir(raizDrive()).removeRecursively();
    EXPECT_EQ(sim.RelatorioTipo60Mestre(), -8);
}

}  // namespace
