#include "CaixaMensagemRoteirizada.h"
#include "CaixaQueAnota.h"
#include "ErroLancado.h"
#include "PassoComJanelas.h"

namespace {

using namespace tipos;

using AtualizarVersoes272a297 = PassoComJanelas;

teste::CaixaMensagemRoteirizada::Caixa aviso(const QString& texto)
{
    return {texto, QStringLiteral("Atualização do banco de dados"), vbOKOnly, vbInformation};
}

// The driver's notices around the steps of this range, each pair around
// its step with the version in its texts.
TEST_F(AtualizarVersoes272a297, AvisosDoDriver)
{
    if (!naVersao(270))
        GTEST_SKIP() << "banco de teste indisponivel";
    teste::CaixaMensagemRoteirizada caixas;
    for (const int mostrada : {272, 275, 277, 278, 286, 295}) {
        caixas.esperar(aviso(QStringLiteral("Será iniciado atualização da estrutura do banco de dados versão %1, esse "
                                            "processo poderá demorar alguns minutos")
                                 .arg(mostrada)),
                       vbOK);
        caixas.esperar(aviso(QStringLiteral("Atualização da estrutura do banco de dados versão %1 realizada com sucesso!")
                                 .arg(mostrada)),
                       vbOK);
    }
    atualizarAte(297);
    EXPECT_EQ(versao(), 297);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The counters of company 1's map rows from 2005 on recounted from the
// coupons of their printer and day, over windows of 31 days; another
// company's, an earlier day's and a day without coupons kept.
TEST_F(AtualizarVersoes272a297, RecontagemDoMapaResumo)
{
    if (!naVersao(271))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)",
        "INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes) VALUES "
        "(1, '2005-01-31 00:00:00', 1, 1), (1, '2005-03-02 00:00:00', 1, 2), (1, '2004-12-31 00:00:00', 1, 3), "
        "(1, '2005-02-10 00:00:00', 1, 4), (2, '2005-01-31 00:00:00', 1, 5)",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Qt_ContReducoes) VALUES "
        "(1, 1, 1, '2005-01-31 00:00:00', 40), (1, 1, 2, '2005-01-31 00:00:00', 41), (1, 1, 3, '2005-03-02 00:00:00', 50), "
        "(1, 1, 4, '2004-12-31 00:00:00', 60), (2, 1, 5, '2005-01-31 00:00:00', 70)",
    });
    teste::CaixaQueAnota avisos;
    atualizarAte(272);
    EXPECT_EQ(versao(), 272);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Qt_ContReducoes FROM MapaResumoECF "
                                    "ORDER BY Cd_PessoaUsuaria, Dt_Movimento")),
              (QStringList{"1|3", "1|41", "1|4", "1|50", "2|5"}));
    ASSERT_EQ(janelas.size(), 1u);
    const QStringList& chamadas = janelas[0];
    ASSERT_GE(chamadas.size(), 8);
    const int dias = int(QDate(2005, 1, 1).daysTo(relogio.agora().date()));
    EXPECT_EQ(chamadas.mid(0, 7), (QStringList{"Caption=Atualização do banco de dados", "Show",
                                               QStringLiteral("Progresso.Max=%1").arg(dias),
                                               "Acao=Atualizando mapa resumo dia 01/01/2005", "Progresso.Value=0",
                                               "Percentual.Caption=%", "Refresh"}));
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Acao=Atualizando mapa resumo dia 31/01/2005")));
}

// A window whose recount would give two map rows one key changes none of
// its rows, and the recount goes on with the next window.
TEST_F(AtualizarVersoes272a297, JanelaQueQuebraAChavePassada)
{
    if (!naVersao(271))
        GTEST_SKIP() << "banco de teste indisponivel";
    semVerificar({
        "INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, Dt_Movimento, No_Impressora, Qt_ContReducoes) VALUES "
        "(1, '2005-01-10 00:00:00', 1, 1), (1, '2005-01-10 00:00:00', 1, 2), (1, '2005-01-20 00:00:00', 1, 3), "
        "(1, '2005-03-10 00:00:00', 1, 4)",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, Qt_ContReducoes) VALUES "
        "(1, 1, 1, '2005-01-10 00:00:00', 40), (1, 1, 2, '2005-01-20 00:00:00', 45), (1, 1, 3, '2005-03-10 00:00:00', 50)",
    });
    teste::CaixaQueAnota avisos;
    atualizarAte(272);
    EXPECT_EQ(versao(), 272);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Qt_ContReducoes FROM MapaResumoECF ORDER BY Dt_Movimento, Qt_ContReducoes")),
              (QStringList{"1", "2", "3", "50"}));
}

// The serials kept and widened; the company's voucher setting moved to
// each of its printers; the coupons' movement dates from 2005 on, those
// issued late on the last day of a step of 30 days too.
TEST_F(AtualizarVersoes272a297, SerieComprovanteEMovimento)
{
    if (!naVersao(276))
        GTEST_SKIP() << "banco de teste indisponivel";
    const QString serie30 = QStringLiteral("ABCDEFGHIJ0123456789ABCDEFGHIJ");
    semVerificar({
        QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie) VALUES (1, 1, '%1'), (1, 2, 'X')")
            .arg(serie30),
        "UPDATE EmpresaUsuaria SET Ic_EmitirComprovanteVinculadoVendasACredito = 1",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) VALUES "
        "(1, 1, 1, '2004-12-31 00:00:00'), (1, 1, 2, '2005-01-31 00:00:00'), (1, 1, 3, '2010-06-15 10:30:00'), "
        "(1, 1, 4, '2005-01-30 10:00:00'), (1, 1, 5, '2005-03-01 23:59:00')",
    });
    teste::CaixaQueAnota avisos;
    atualizarAte(295);
    EXPECT_EQ(versao(), 295);
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Impressora, No_Serie, Ic_EmitirComprovanteVinculadoVendasACredito FROM ECF "
                                    "ORDER BY 1")),
              (QStringList{QStringLiteral("1|%1|True").arg(serie30), "2|X|True"}));
    EXPECT_EQ(tipoDe(tabela(QStringLiteral("ECF")), QStringLiteral("No_Serie")), tipoNoMotor(conexao().motor(), VarChar(100)));
    EXPECT_FALSE(tabela(QStringLiteral("EmpresaUsuaria"))->temColuna(QStringLiteral("Ic_EmitirComprovanteVinculadoVendasACredito")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal, Dt_Movimento FROM CupomFiscal ORDER BY 1")),
              (QStringList{"1|NULL", "2|31/01/2005", "3|15/06/2010 10:30:00", "4|30/01/2005 10:00:00",
                           "5|01/03/2005 23:59:00"}));
    const auto tributos = tabela(QStringLiteral("TributosDespesa"));
    ASSERT_TRUE(tributos);
    EXPECT_EQ(minusculas(tributos->chave), (QStringList{"cd_pessoausuaria", "no_despesa", "cd_cfop", "no_sittributaria", "tx_icms"}));
    EXPECT_EQ(tributos->estrangeiras.size(), 2);
}

// Two users of one company with one name and password refuse the unique
// index: the step fails and 296 stays; the same pair in two companies, or
// one name with two passwords, is allowed.
TEST_F(AtualizarVersoes272a297, UsuarioUnico)
{
    for (const bool repetido : {true, false}) {
        SCOPED_TRACE(repetido);
        if (!naVersao(296))
            GTEST_SKIP() << "banco de teste indisponivel";
        semVerificar({repetido ? "INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario, Ds_CriptoSenha) VALUES "
                                 "(1, 1, 'ANA', 'x'), (1, 2, 'ANA', 'x')"
                               : "INSERT INTO Usuario (Cd_PessoaUsuaria, Cd_Usuario, Nm_Usuario, Ds_CriptoSenha) VALUES "
                                 "(1, 1, 'ANA', 'x'), (1, 2, 'ANA', 'y'), (2, 3, 'ANA', 'x')"});
        if (repetido) {
            teste::erroDe([&] { atualizarAte(297); });
            EXPECT_EQ(versao(), 296);
            continue;
        }
        atualizarAte(297);
        EXPECT_EQ(versao(), 297);
        const auto usuario = tabela(QStringLiteral("Usuario"));
        const auto indice = std::find_if(usuario->indices.begin(), usuario->indices.end(), [](const auto& i) {
            return i.nome.compare(QLatin1String("Usuario_02"), Qt::CaseInsensitive) == 0;
        });
        ASSERT_NE(indice, usuario->indices.end());
        EXPECT_TRUE(indice->unico);
    }
}

}  // namespace
