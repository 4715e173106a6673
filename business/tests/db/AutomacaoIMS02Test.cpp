#include "BancoDoNegocio.h"

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "../../devices/tests/RegistroIMS02DeTeste.h"
#include "BOAbastecimento.h"
#include "BOAutomacaoIMS02.h"
#include "BOEmpresaUsuaria.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "LinhaRoteirizada.h"
#include "RelogioFalso.h"

#include <QDir>

namespace {

using Pedacos = QList<QByteArray>;
using teste::RegistroIMS02;
using teste::registroIMS02;

// The driver on an in-memory line, over company 1's nozzle rows of pumps 1
// to 15 ("01" to "0F") but pump 9, which has none; nozzle "05" sells at
// 5.999 and its last box totaliser is 1000.50.
class AutomacaoIMS02Test : public BancoDoNegocio {
protected:
    void SetUp() override
    {
        BancoDoNegocio::SetUp();
        if (IsSkipped())
            return;
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 10, 'GASOLINA', 5.999)"));
        for (int bomba = 1; bomba <= 15; ++bomba) {
            if (bomba == 9)
                continue;
            const QByteArray endereco = QString::number(bomba, 16).toUpper().rightJustified(2, '0').toLatin1();
            patio::bomba([this](const QString& sql) { executar(sql); },
                         {.codigo = bomba, .endereco = endereco.constData(), .computador = "CAIXA1"});
        }
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, No_TipoControleResponsabilidade = 2, "
                                "No_UltEncerranteAutomacao = 1000.5"));
        auto l = std::make_unique<LinhaRoteirizada>();
        linha = l.get();
        driver = std::make_unique<BOAutomacaoIMS02>(std::move(l));
        driver->setObBOSistema(&sistema);
        QObject::connect(driver.get(), &AutomacaoDeBombas::ChegouAbastecimento,
                         [this](BOAbastecimento& a) { chegou.push_back(a.ObVO()); });
        QObject::connect(driver.get(), &AutomacaoDeBombas::MudouStatusBomba, [this] { ++mudou; });
        QDir(pasta.caminho()).mkdir(QStringLiteral("LogAutomacao"));
    }

    void responder(const Pedacos& pedacos)
    {
        linha->aoEscrever = [pedacos](const QByteArray&) { return pedacos; };
    }
    void status(const char* resposta)
    {
        responder({QByteArray(resposta)});
        driver->ConsultarStatusBombas();
    }
    // The rows' letters, pump 1 first; "-" for none, "" for a pump without a row.
    QString letras()
    {
        QString texto;
        for (int bomba = 1; bomba <= 15; ++bomba) {
            const Variant v = ler(QStringLiteral("SELECT MAX(De_Status) AS v FROM Bomba WHERE De_EnderecoLogicoBico = '%1'")
                                      .arg(QString::number(bomba, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
            texto += v.ehNull() ? QStringLiteral("-") : v.paraString();
        }
        return texto;
    }
    void marcar(const char* endereco, const char* letra)
    {
        executar(QStringLiteral("UPDATE Bomba SET De_Status = '%2' WHERE De_EnderecoLogicoBico = '%1'")
                     .arg(QLatin1String(endereco), QLatin1String(letra)));
    }
    QStringList logDoDia()
    {
        return QString::fromLatin1(teste::conteudo(pasta.caminho(QStringLiteral("LogAutomacao/2026-03-02"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    RelogioFalso relogio{Data::civil(QDate(2026, 3, 2), QTime(14, 0))};
    LinhaRoteirizada* linha = nullptr;
    std::unique_ptr<BOAutomacaoIMS02> driver;
    std::vector<VOAbastecimento> chegou;
    int mudou = 0;
};

// The first pass visits the pumps up to the one without a row; later passes
// only the pumps whose letter changed.
TEST_F(AutomacaoIMS02Test, StatusNasLinhasDasBombasSoOndeALetraMudou)
{
    status("(130200)");
    EXPECT_EQ(letras(), QStringLiteral("AALALALL-------"));
    EXPECT_EQ(mudou, 1);

    // The same reply reads nothing and raises nothing.
    marcar("01", "X");
    status("(130200)");
    EXPECT_EQ(letras(), QStringLiteral("XALALALL-------"));
    EXPECT_EQ(mudou, 1);

    // Only pump 3's letter changes: only its row is written.
    marcar("02", "Y");
    status("(130300)");
    EXPECT_EQ(letras(), QStringLiteral("XYAALALL-------"));
    EXPECT_EQ(mudou, 2);

    // A row already holding the letter is left and raises nothing.
    marcar("03", "L");
    status("(130200)");
    EXPECT_EQ(letras(), QStringLiteral("XYLALALL-------"));
    EXPECT_EQ(mudou, 2);
}

TEST_F(AutomacaoIMS02Test, AbastecimentoComOPrecoEOEncerranteDoBico)
{
    executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 7, Cd_Veiculo = 'ABC1234', No_TipoPagamento = 1, "
                            "No_TipoVencimento = 2, No_Hodometro = 55, Ic_BaixaAutomatica = 1, "
                            "Tx_DescontoAbastecimento = 1.5, Cd_Cmc7 = 'CMC' WHERE De_EnderecoLogicoBico = '05'"));
    responder({RegistroIMS02.left(20).toLatin1(), RegistroIMS02.mid(20).toLatin1()});
    driver->LerAbastecimento();
    ASSERT_EQ(chegou.size(), 1u);
    const VOAbastecimento& a = chegou[0];
    EXPECT_EQ(a.Cd_PessoaUsuaria, 1);
    EXPECT_EQ(a.Tp_OrigemRegistro, Tp_OrigemRegistroAutomacao);
    EXPECT_DOUBLE_EQ(a.Qt_LitrosAutomacao, 12.34);
    // 5.999 x 12.34 = 74.02766
    EXPECT_EQ(a.Vl_Total, Currency::deUnidades(740300));
    EXPECT_EQ(a.Vl_Preco, Currency::deUnidades(59990));
    EXPECT_FALSE(a.Ic_Baixado);
    EXPECT_EQ(a.Qt_TempoSegundos, 120);
    EXPECT_EQ(a.De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(a.Dt_Termino, Data::civil(QDate(2026, 2, 28), QTime(23, 59)));
    EXPECT_EQ(a.No_Contador, 0);
    EXPECT_DOUBLE_EQ(a.No_EncerranteFechamento(), 1012.84);
    EXPECT_EQ(a.Cd_Caixa, 7);
    EXPECT_EQ(a.Cd_Veiculo, QStringLiteral("ABC1234"));
    EXPECT_EQ(a.No_TipoPagamento, 1);
    EXPECT_EQ(a.No_TipoVencimento, 2);
    EXPECT_EQ(a.No_Hodometro, 55);
    EXPECT_EQ(a.Cd_Cmc7, QStringLiteral("CMC"));
    EXPECT_TRUE(a.Ic_BaixaAutomatica);
    EXPECT_EQ(a.Tx_DescontoAbastecimento, Currency::deUnidades(15000));
    EXPECT_EQ(a.Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoOProximo);
    EXPECT_EQ(logDoDia(), QStringList{RegistroIMS02});
    EXPECT_EQ(linha->escritos(), Pedacos{"(&A)"});
}

// Price x hundredths of a litre in ten-thousandths of cents: a half cent
// goes to the even cent; zero litres or a zero total settle the dispensing.
TEST_F(AutomacaoIMS02Test, TotalArredondadoAoParEAbastecimentoZeradoBaixado)
{
    struct Caso {
        const char* preco;
        const char* volume;
        int64_t total;  // ten-thousandths
        bool baixado;
    };
    const Caso casos[] = {
        {"2.5", "000001", 200, false},    // 0.025 -> 0.02 (even)
        {"2.5", "000003", 800, false},    // 0.075 -> 0.08 (even)
        {"1.25", "000010", 1200, false},  // 0.125 -> 0.12
        {"5", "000000", 0, true},
        {"0", "001234", 0, true},         // priced 0: still delivered, settled
    };
    for (const Caso& c : casos) {
        executar(QStringLiteral("UPDATE Produto SET Vl_Preco = %1").arg(QLatin1String(c.preco)));
        responder({registroIMS02({{8, c.volume}}).toLatin1()});
        chegou.clear();
        driver->LerAbastecimento();
        ASSERT_EQ(chegou.size(), 1u) << c.preco << " " << c.volume;
        EXPECT_EQ(chegou[0].Vl_Total, Currency::deUnidades(c.total)) << c.preco << " " << c.volume;
        EXPECT_EQ(chegou[0].Ic_Baixado, c.baixado) << c.preco << " " << c.volume;
    }
}

// An unknown nozzle or a volume that does not decode still reaches the
// manager, so the box's queue moves on; the raw frame is in the log.
TEST_F(AutomacaoIMS02Test, RegistroRuimEntregueENoLog)
{
    const QString semBico = registroIMS02({{24, "09"}});
    const QString volumeRuim = registroIMS02({{8, "00X234"}});
    for (const QString& r : {semBico, volumeRuim}) {
        responder({r.toLatin1()});
        driver->LerAbastecimento();
    }
    ASSERT_EQ(chegou.size(), 2u);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QStringLiteral("09"));
    EXPECT_EQ(chegou[0].Vl_Total, Currency());
    EXPECT_TRUE(chegou[0].Ic_Baixado);
    EXPECT_DOUBLE_EQ(chegou[0].No_EncerranteFechamento(), 12.34);
    EXPECT_EQ(chegou[1].Qt_LitrosAutomacao, 0.0);
    EXPECT_TRUE(chegou[1].Ic_Baixado);
    EXPECT_EQ(logDoDia(), (QStringList{semBico, volumeRuim}));
}

}  // namespace
