#include "BancoDoNegocio.h"

#include "BicosCBC04DeTeste.h"
#include "../../devices/tests/RegistroCBC04DeTeste.h"
#include "BOAbastecimento.h"
#include "BOAutomacaoCBC04.h"
#include "BOEmpresaUsuaria.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "ErroLancado.h"
#include "QuadrosCBC04.h"
#include "LinhaRoteirizada.h"
#include "RelogioFalso.h"

#include <QDir>

namespace {

using Pedacos = QList<QByteArray>;
using teste::RegistroCBC04;
using teste::registroCBC04;

// The driver on an in-memory line, over nozzle rows of company 1: pump 0x05
// (its four nozzles) and "04".
class AutomacaoCBC04Test : public BancoDoNegocio {
protected:
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        teste::bicosCBC04([this](const QString& sql) { executar(sql); });
        auto l = std::make_unique<LinhaRoteirizada>();
        linha = l.get();
        driver = std::make_unique<BOAutomacaoCBC04>(std::move(l));
        driver->setObBOSistema(&sistema);
        QObject::connect(driver.get(), &AutomacaoDeBombas::ChegouAbastecimento,
                         [this](BOAbastecimento& a) { chegou.push_back(a.ObVO()); });
        QDir(pasta.caminho()).mkdir(QStringLiteral("LogAutomacao"));
    }

    // The far end answers the pump states and the nozzle list.
    void caixa(const QString& status, const QString& lista)
    {
        linha->aoEscrever = [status, lista](const QByteArray& pedido) {
            return Pedacos{(pedido == "(&S)" ? status : lista).toLatin1()};
        };
    }
    void responderRegistro(const Pedacos& pedacos)
    {
        linha->aoEscrever = [pedacos](const QByteArray& pedido) {
            return pedido.startsWith("(&M") ? Pedacos{"(M05)"} : pedacos;
        };
    }

    // The row's letter; "-" while it has none.
    QString status(const char* endereco)
    {
        const Variant v = ler(QStringLiteral("SELECT De_Status AS v FROM Bomba WHERE De_EnderecoLogicoBico = '%1'")
                                  .arg(QLatin1String(endereco)));
        return v.ehNull() ? QStringLiteral("-") : v.paraString();
    }
    void marcar(const char* endereco, const char* letra)
    {
        executar(QStringLiteral("UPDATE Bomba SET De_Status = '%2' WHERE De_EnderecoLogicoBico = '%1'")
                     .arg(QLatin1String(endereco), QLatin1String(letra)));
    }
    QStringList statusDe(std::initializer_list<const char*> enderecos)
    {
        QStringList letras;
        for (const char* e : enderecos)
            letras << status(e);
        return letras;
    }
    QStringList logDoDia()
    {
        return QString::fromLatin1(teste::conteudo(pasta.caminho(QStringLiteral("LogAutomacao/2026-12-16"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(14, 0))};
    LinhaRoteirizada* linha = nullptr;
    std::unique_ptr<BOAutomacaoCBC04> driver;
    std::vector<VOAbastecimento> chegou;
};

// Letters for pump codes 0x04 to 0x23: "L" but 0x05.
QString respostaDeStatus(QChar bomba05)
{
    QString letras(32, QLatin1Char('L'));
    letras[1] = bomba05;
    return QStringLiteral("(0") + letras + QString(16, QLatin1Char('0')) + QLatin1Char(')');
}

TEST_F(AutomacaoCBC04Test, StatusDasBombasNasLinhasDosBicos)
{
    caixa(respostaDeStatus(QLatin1Char('A')), QStringLiteral("(0)"));
    driver->ConsultarStatusBombas();
    EXPECT_EQ(statusDe({"04", "05", "45", "85", "C5"}), (QStringList{"L", "A", "A", "A", "A"}));
    EXPECT_EQ(linha->escritos(), (Pedacos{"(&S)", "(&V)"}));

    // The same reply again writes nothing.
    marcar("04", "X");
    driver->ConsultarStatusBombas();
    EXPECT_EQ(status("04"), QStringLiteral("X"));

    // A listed nozzle marks the other three of its pump "B", whatever their state.
    caixa(respostaDeStatus(QLatin1Char('A')), QStringLiteral("(45000000)"));
    driver->ConsultarStatusBombas();
    EXPECT_EQ(statusDe({"04", "05", "45", "85", "C5"}), (QStringList{"X", "B", "A", "B", "B"}));

    // Only the changed pump's rows; "(0)" adds nothing.
    marcar("04", "Y");
    caixa(respostaDeStatus(QLatin1Char('P')), QStringLiteral("(0)"));
    driver->ConsultarStatusBombas();
    EXPECT_EQ(statusDe({"04", "05", "45", "85", "C5"}), (QStringList{"Y", "P", "P", "P", "P"}));
}

TEST_F(AutomacaoCBC04Test, CaixaMudaOuRespondendoErradoNaoGravaNada)
{
    for (const Pedacos& pedacos : {Pedacos{}, Pedacos{"lixo"}, Pedacos{"(0LLLL)"}}) {
        linha->aoEscrever = [pedacos](const QByteArray&) { return pedacos; };
        driver->ConsultarStatusBombas();
    }
    EXPECT_EQ(statusDe({"04", "05", "45"}), (QStringList{"-", "-", "-"}));
    // Five reads each for silence and garbage; a whole wrong reply ends at once.
    EXPECT_EQ(relogio.sonos().size(), 5u + 5u + 5u + 5u);
}

TEST_F(AutomacaoCBC04Test, AbastecimentoComOsDadosDaLiberacaoDoBico)
{
    executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 7, Cd_Veiculo = 'ABC1234', No_TipoPagamento = 1, "
                            "No_TipoVencimento = 2, No_Hodometro = 55, Ic_BaixaAutomatica = 1, "
                            "Tx_DescontoAbastecimento = 1.5, Cd_Cmc7 = 'CMC' WHERE De_EnderecoLogicoBico = '05'"));
    responderRegistro({RegistroCBC04.left(20).toLatin1(), RegistroCBC04.mid(20).toLatin1()});
    driver->LerAbastecimento();
    ASSERT_EQ(chegou.size(), 1u);
    const VOAbastecimento& a = chegou[0];
    EXPECT_EQ(a.Cd_PessoaUsuaria, 1);
    EXPECT_EQ(a.Vl_Total, Currency::deInteiro(25));
    EXPECT_EQ(a.Vl_Preco, Currency::deUnidades(59990));
    EXPECT_DOUBLE_EQ(a.Qt_LitrosAutomacao, 4.17);
    EXPECT_EQ(a.Qt_TempoSegundos, 120);
    EXPECT_EQ(a.De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(a.Dt_Termino, Data::civil(QDate(2026, 12, 16), QTime(13, 45)));
    EXPECT_EQ(a.No_Contador, 234);
    EXPECT_DOUBLE_EQ(a.No_EncerranteFechamento(), 23456.78);
    EXPECT_EQ(a.Cd_Caixa, 7);
    EXPECT_EQ(a.Cd_Veiculo, QStringLiteral("ABC1234"));
    EXPECT_EQ(a.No_TipoVencimento, 2);
    EXPECT_EQ(a.No_Hodometro, 55);
    EXPECT_EQ(a.Cd_Cmc7, QStringLiteral("CMC"));
    EXPECT_TRUE(a.Ic_BaixaAutomatica);
    EXPECT_EQ(a.Tx_DescontoAbastecimento, Currency::deUnidades(15000));
    EXPECT_FALSE(a.Ic_Baixado);
    EXPECT_EQ(a.Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoOProximo);
    EXPECT_EQ(logDoDia(), QStringList{RegistroCBC04});
    // The pointer is the manager's to move; the nozzle, released for one
    // dispensing, is held again.
    EXPECT_EQ(linha->escritos(), (Pedacos{"(&A)", "(&M05B1A)"}));
}

// Only a nozzle released for each dispensing is blocked after its record,
// whether or not its totaliser restarted.
TEST_F(AutomacaoCBC04Test, BicoACadaAbastecimentoBloqueadoAposCadaRegistro)
{
    struct Caso {
        int tipo;
        Pedacos escritos;
    };
    for (const Caso& c : {Caso{ACadaAbastecimento, {"(&A)", "(&M05B1A)"}}, Caso{NaTrocaDeTurno, {"(&A)"}},
                          Caso{0, {"(&A)"}}}) {
        executar(QStringLiteral("UPDATE Bomba SET No_TipoControleResponsabilidade = %1").arg(c.tipo));
        const qsizetype antes = linha->escritos().size();
        responderRegistro({RegistroCBC04.toLatin1()});
        driver->LerAbastecimento();
        EXPECT_EQ(linha->escritos().mid(antes), c.escritos) << c.tipo;
    }
}

// The far end answers "(T?b)" for "C5" and 1000.00 litres more for each nozzle
// number in turn.
TEST_F(AutomacaoCBC04Test, EncerrantesDeTodosOsBicosSalvosAteOPrimeiroQueFalha)
{
    int chamadas = 0;
    linha->aoEscrever = [&chamadas](const QByteArray& pedido) {
        if (pedido.mid(3, 2) == "C5")
            return Pedacos{"(T?b)"};
        const QString corpo = QStringLiteral("(T%1L%2")
                                  .arg(QLatin1String(pedido.mid(3, 2)))
                                  .arg(++chamadas * 100000, 8, 10, QLatin1Char('0'));
        return Pedacos{(corpo + QuadrosCBC04::calcularCheck(corpo, 2, 12) + QLatin1Char(')')).toLatin1()};
    };
    const Erro erro = teste::erroDe([&] { driver->LerEncerranteBombas(); });
    EXPECT_EQ(erro.numero(), ErroNumero::hr(0x800405E9));
    EXPECT_TRUE(erro.fonte().endsWith(QStringLiteral(" -> BOAutomacaoCBC04.LerEncerranteBombas")));
    const QStringList lidos = {"04", "05", "45", "85"};
    for (qsizetype i = 0; i < lidos.size(); ++i)
        EXPECT_DOUBLE_EQ(ler(QStringLiteral("SELECT No_UltEncerranteAutomacao AS v FROM Bomba "
                                            "WHERE De_EnderecoLogicoBico = '%1'").arg(lidos[i]))
                             .paraDouble(),
                         1000.0 * static_cast<double>(i + 1))
            << lidos[i].toStdString();
    EXPECT_TRUE(ler(QStringLiteral("SELECT Hr_UltimaConferenciaEncerrante AS v FROM Bomba "
                                   "WHERE De_EnderecoLogicoBico = '05'")) == Variant(relogio.agoraEmSegundos()));
    EXPECT_TRUE(ler(QStringLiteral("SELECT No_UltEncerranteAutomacao AS v FROM Bomba "
                                   "WHERE De_EnderecoLogicoBico = 'C5'")).ehNull());
}

// In the mode that trusts the box's quantity, an amount more than a litre
// above it is worked out again from the price.
TEST_F(AutomacaoCBC04Test, ModoQuantidadeDaAutomacao)
{
    executar(QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, Cd_ModeloAutomacaoBombas, "
                            "No_PortaAutomacao, Nm_ComputadorAutomacao, "
                            "Ic_GerarAbastecimentoDasDiferencasDeEncerrante, No_ModoEncontrarQuantidade) "
                            "VALUES (1, 1, 3, 'CAIXA1', 0, 1)"));
    struct Caso {
        const char* volume;
        Currency total;
    };
    const Caso casos[] = {{"000850", Currency::deUnidades(425000)}, {"000950", Currency::deInteiro(50)}};
    for (const Caso& c : casos) {
        chegou.clear();
        responderRegistro({registroCBC04({{2, "005000"}, {8, c.volume}, {14, "50003"}}).toLatin1()});
        driver->LerAbastecimento();
        ASSERT_EQ(chegou.size(), 1u) << c.volume;
        EXPECT_EQ(chegou[0].Vl_Total, c.total) << c.volume;
    }
}

// The totaliser passed zero during the dispensing: one restart more is
// counted and saved, and a nozzle released at every dispensing is blocked.
TEST_F(AutomacaoCBC04Test, ReinicioDoEncerrante)
{
    executar(QStringLiteral("UPDATE Bomba SET Qt_LitrosReinicioAutomacao = 1000000, Qt_ReinicioAutomacao = 0, "
                            "No_TipoControleResponsabilidade = 2, Ic_BaixaAutomatica = 1 "
                            "WHERE De_EnderecoLogicoBico = '05'"));
    const QString registro = registroCBC04({{2, "003000000500"}, {14, "60003"}, {38, "0000000300"}});
    responderRegistro({registro.toLatin1()});
    driver->LerAbastecimento();
    ASSERT_EQ(chegou.size(), 1u);
    EXPECT_DOUBLE_EQ(chegou[0].No_EncerranteFechamento(), 1000003.00);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ReinicioAutomacao AS v FROM Bomba WHERE De_EnderecoLogicoBico = '05'"))
                  .paraLong(),
              1);
    EXPECT_EQ(linha->escritos(), (Pedacos{"(&A)", "(&M05B1A)"}));

    // Counted once: the same record now reads past the restart.
    driver->LerAbastecimento();
    EXPECT_DOUBLE_EQ(chegou[1].No_EncerranteFechamento(), 1000003.00);
    EXPECT_EQ(ler(QStringLiteral("SELECT Qt_ReinicioAutomacao AS v FROM Bomba WHERE De_EnderecoLogicoBico = '05'"))
                  .paraLong(),
              1);
}

// A record whose check value is right but whose fields do not all decode is
// logged and delivered with what did decode, so the box can move on; a
// garbled amount is the price times the volume and waits to be sold.
TEST_F(AutomacaoCBC04Test, RegistroQueNaoDecodificaEhEntregueComOQueDecodificou)
{
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<int, const char*>> trechos;
        QString endereco;
        Currency total;
        QDateTime termino;
        int32_t caixa;
        const char* notaNoLog;  // after the frame on its log line
    };
    executar(QStringLiteral("UPDATE Bomba SET Cd_Caixa = 7 WHERE De_EnderecoLogicoBico IN ('05', '04')"));
    const QDateTime leitura = relogio.agoraEmSegundos();
    const QDateTime termino = Data::civil(QDate(2026, 12, 16), QTime(13, 45));
    const char* calculado = " valor não numérico: pendente pelo preço x volume";
    const Caso casos[] = {
        {"hora 25", {{28, "25"}}, "05", Currency::deInteiro(25), leitura, 7, ""},
        {"minuto 61", {{30, "61"}}, "05", Currency::deInteiro(25), leitura, 7, ""},
        {"valor", {{2, "00a500"}}, "05", Currency::deUnidades(250158), termino, 7, calculado},
        {"valor 0A0000", {{2, "0A0000"}}, "05", Currency::deUnidades(250158), termino, 7, calculado},
        {"valor sem preco", {{2, "0A0000"}, {18, "9"}}, "05", Currency(), termino, 7,
         " valor não numérico: pendente sem valor"},
        {"bico sem linha", {{24, "07"}}, "07", Currency::deInteiro(25), termino, 0, ""},
    };
    for (const Caso& c : casos) {
        chegou.clear();
        const QString registro = registroCBC04(c.trechos);
        responderRegistro({registro.toLatin1()});
        driver->LerAbastecimento();
        ASSERT_EQ(chegou.size(), 1u) << c.nome;
        EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, c.endereco) << c.nome;
        EXPECT_EQ(chegou[0].Vl_Total, c.total) << c.nome;
        EXPECT_FALSE(chegou[0].Ic_Baixado) << c.nome;
        EXPECT_EQ(chegou[0].Dt_Termino, c.termino) << c.nome;
        EXPECT_EQ(chegou[0].No_Contador, 234) << c.nome;
        EXPECT_EQ(chegou[0].Cd_Caixa, c.caixa) << c.nome;
        EXPECT_EQ(logDoDia().last(), registro + QString::fromUtf8(c.notaNoLog)) << c.nome;
    }
    // The next record is read as usual.
    chegou.clear();
    responderRegistro({registroCBC04({{34, "0235"}}).toLatin1()});
    driver->LerAbastecimento();
    ASSERT_EQ(chegou.size(), 1u);
    EXPECT_EQ(chegou[0].No_Contador, 235);
    EXPECT_EQ(chegou[0].Dt_Termino, termino);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento")).paraLong(), 0);
}

TEST_F(AutomacaoCBC04Test, RegistroComCheckErradoOuSemZerosLogadoEEntregueVazio)
{
    QString checkErrado = RegistroCBC04;
    checkErrado.replace(49, 2, QStringLiteral("9C"));
    for (const QString& registro : {checkErrado, registroCBC04({{48, "01"}})}) {
        chegou.clear();
        responderRegistro({registro.toLatin1()});
        driver->LerAbastecimento();
        ASSERT_EQ(chegou.size(), 1u);
        EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QString());
        EXPECT_EQ(chegou[0].Vl_Total, Currency());
        EXPECT_EQ(logDoDia().last(), registro);
    }
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento")).paraLong(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Bomba WHERE Qt_ReinicioAutomacao <> 0")).paraLong(), 0);
}

}  // namespace
