#include "DiaDaImpressoraNoBanco.h"

#include "ErroLancado.h"

#include <QFile>

namespace {

class Registro60NaAberturaDoDia : public DiaDaImpressoraNoBanco {
protected:
    // A day of three coupons closed by its reduction Z.
    void diaDeVendas()
    {
        vender(30, QStringLiteral("1700"));
        vender(12, QStringLiteral("FF"));
        vender(8, QStringLiteral("1200"));
        driver->ImprimirReducaoZ();
    }

    Variant campoMestre(const char* campo)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM ECFRegistro60Mestre").arg(QLatin1String(campo)));
    }
    int32_t linhas(const char* tabela)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1").arg(QLatin1String(tabela))).paraLong();
    }
    Currency centavos(qint64 c) { return Currency::deUnidades(c * 100); }

    // The stored rows equal the figures of the printer's last reduction Z.
    void conferirComAImpressora()
    {
        const ReducaoZECF z = ecf.estado().memoriaFiscal.back();
        EXPECT_EQ(linhas("ECFRegistro60Mestre"), 1);
        EXPECT_EQ(campoMestre("Dt_Movimento").paraData(), Data::civil(z.movimento));
        EXPECT_EQ(campoMestre("No_Impressora").paraLong(), 1);
        EXPECT_EQ(campoMestre("Ds_ModeloECF").paraString(), "2D  ");
        EXPECT_EQ(campoMestre("No_CupomFiscalInicial").paraLong(), z.cooInicial);
        EXPECT_EQ(campoMestre("No_CupomFiscalFinal").paraLong(), z.cooFinal);
        EXPECT_EQ(campoMestre("Qt_ContReducoes").paraLong(), z.crz);
        EXPECT_EQ(campoMestre("No_ReinicioDaOperacao").paraLong(), z.cro);
        EXPECT_EQ(campoMestre("Vl_GTotalFinal").paraCurrency(), centavos(z.gtFinal));
        EXPECT_EQ(campoMestre("Vl_GTotalInicial").paraCurrency(), centavos(z.gtFinal - z.totais.vendaBruta));

        // One row per goods' tax totalizer of the day.
        QStringList esperados{"FF", "II", "NN"};
        for (const AliquotaECF& a : z.totais.aliquotas)
            if (!a.iss)
                esperados << a.valor;
        esperados.sort();
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM ECFRegistro60Analitico ORDER BY Ds_TipoRegistro"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList tipos;
        for (; !rs.Eof(); rs.MoveNext()) {
            tipos << rs.valor("Ds_TipoRegistro").paraString();
            EXPECT_EQ(rs.valor("Dt_Movimento").paraData(), Data::civil(z.movimento));
            EXPECT_EQ(rs.valor("No_Impressora").paraLong(), 1);
            EXPECT_EQ(rs.valor("Vl_Cancelamentos").paraCurrency(), centavos(z.totais.cancelamentos));
            EXPECT_EQ(rs.valor("Vl_Descontos").paraCurrency(), centavos(z.totais.descontos));
        }
        EXPECT_EQ(tipos, esperados);
    }
};

TEST_F(Registro60NaAberturaDoDia, RegistrosDoDiaIguaisAosDaImpressoraEAtualizadosNaSegundaAbertura)
{
    diaDeVendas();
    ASSERT_TRUE(driver->AbrirDia());
    conferirComAImpressora();
    EXPECT_GT(campoMestre("Vl_GTotalFinal").paraCurrency(), Currency());

    executar(QStringLiteral("UPDATE ECFRegistro60Mestre SET Vl_GTotalFinal = 0, No_CupomFiscalFinal = 0"));
    executar(QStringLiteral("UPDATE ECFRegistro60Analitico SET Vl_Cancelamentos = 99"));
    ASSERT_TRUE(driver->AbrirDia());
    conferirComAImpressora();
    EXPECT_TRUE(QFile::exists(driveC + QStringLiteral("/RetornoMBM.txt")));
    EXPECT_TRUE(QFile::exists(driveC + QStringLiteral("/RetornoABM.txt")));
}

TEST_F(Registro60NaAberturaDoDia, RelatorioComNomeProprioTomaOLugarDoRetorno)
{
    diaDeVendas();
    // A library that writes the master under its own name, beside an older
    // return file: the older file is kept aside, the master read.
    ecf.RelatorioTipo60Mestre();
    QFile::rename(driveC + QStringLiteral("/Retorno.txt"), driveC + QStringLiteral("/RetornoM.txt"));
    QFile antigo(driveC + QStringLiteral("/Retorno.txt"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo\r\n");
    antigo.close();
    ecf.injetarCodigo(QStringLiteral("RelatorioTipo60Mestre"), 1);

    ASSERT_TRUE(driver->AbrirDia());
    EXPECT_EQ(linhas("ECFRegistro60Mestre"), 1);
    QFile deslocado(driveC + QStringLiteral("/RetornoBM.txt"));
    ASSERT_TRUE(deslocado.open(QIODevice::ReadOnly));
    EXPECT_EQ(deslocado.readAll(), "antigo\r\n");
    EXPECT_TRUE(QFile::exists(driveC + QStringLiteral("/RetornoM.txt")));
}

TEST_F(Registro60NaAberturaDoDia, AnaliticoSemMestreDaImpressoraDosAjustesFalhaComASerie)
{
    diaDeVendas();
    sistema.ObVO().No_Ecf = 2;
    const Erro e = teste::erroDe([&] { driver->AbrirDia(); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(e.fonte().endsWith(
        QStringLiteral(" -> BOECFBematechTermica.GeraRegistro60Analitico Nº Série ECF:(BE0000SIM000002)"
                       " -> BOECFBematechTermica.AbrirDia")))
        << e.fonte().toStdString();
    EXPECT_EQ(linhas("ECFRegistro60Mestre"), 1);
    EXPECT_EQ(linhas("ECFRegistro60Analitico"), 0);
}

TEST_F(Registro60NaAberturaDoDia, SemArquivoDeRetornoNadaEGuardado)
{
    diaDeVendas();
    ecf.injetarCodigo(QStringLiteral("RelatorioTipo60Mestre"), 1);
    ecf.injetarCodigo(QStringLiteral("RelatorioTipo60Analitico"), 1);
    ASSERT_TRUE(driver->AbrirDia());
    EXPECT_EQ(linhas("ECFRegistro60Mestre"), 0);
    EXPECT_EQ(linhas("ECFRegistro60Analitico"), 0);
}

}  // namespace
