#pragma once

#include "tests/ComandosNoBanco.h"
#include "tests/ModuloNoBanco.h"
#include "../../../business/tests/db/TiposDeRecebimento.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "BibliotecaECF.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "EstacaoDoCaixa.h"
#include "Esquema.h"
#include "ImpressoraFiscal.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VOCaixa.h"
#include "VORecebimento.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"
#include "Vexo.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The point of sale's cash on a new database of the engine under test, on
// 17/12/2026 20:00 of the fake clock: company 1 with its printer 1 (the
// software printer on the test's drive C, the thermal driver bound to it),
// the open shift 7 of cashier 42, the receipt types CHEQUE (2, at the sale),
// DINHEIRO (5, at the sale and for supply) and VALE (7, for supply only),
// and scripted boxes. The module's objects are dropped after each case.
class CaixaNoBanco : public ComandosNoBanco {
protected:
    static constexpr int32_t cheque = 2, dinheiro = 5, vale = 7;
    static inline const QDateTime hoje = Data::civil(QDate(2026, 12, 17));

    CaixaNoBanco()
        : m_driveC("VEXO_DRIVE_C", pasta.caminho(QStringLiteral("c"))),
          ecf(pasta.caminho(QStringLiteral("ecf")), pasta.caminho(QStringLiteral("c")))
    {
        QDir().mkpath(pasta.caminho(QStringLiteral("c")));
        m_bibliotecaAnterior = BibliotecaECF::instalar(&ecf);
    }
    ~CaixaNoBanco() override { BibliotecaECF::instalar(m_bibliotecaAnterior); }

    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        VOSistema& vo = teste::moduloNoBanco(banco, pasta.caminho(QStringLiteral("compartilhado")));
        BOSistema& sistema = Vexo::ObBOSistema();
        vo.No_Ecf = 1;
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        QString serie = QStringLiteral("BE0000SIM000001");
        executar(QStringLiteral("INSERT INTO ECF (Cd_PessoaUsuaria, No_Impressora, No_Serie, "
                                "No_SerieCriptografadaBLOWFISH) VALUES (1, 1, '%1', '%2')")
                     .arg(serie, sistema.Encriptar(serie)));
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                "Dt_Abertura, Hr_Abertura, Cd_Situacao, Cd_TipoCaixa) VALUES (1, 7, 42, 1, %1, "
                                "'06:00:00', 1, 1)")
                     .arg(DialetoSql::date(hoje)));
        auto turno = std::make_unique<BOCaixa>();
        turno->setObBOSistema(&sistema);
        turno->ObVO().Cd_PessoaUsuaria = 1;
        turno->ObVO().Cd_Caixa = 7;
        turno->ObVO().setCd_Funcionario(42);
        Vexo::setObBOCaixa(std::move(turno));
        sistema.AbrirConexao(QStringLiteral("Teste"));
        recebimentos::gravarTipo(sistema, cheque, QStringLiteral("CHEQUE"),
                                 [](VOTipoRecebimento& t) { t.Fl_DisNaVenda = t.Fl_DigNumero = true; });
        recebimentos::gravarTipo(sistema, dinheiro, QStringLiteral("DINHEIRO"),
                                 [](VOTipoRecebimento& t) { t.Fl_DisNaVenda = t.Fl_DisParaSuprimento = true; });
        recebimentos::gravarTipo(sistema, vale, QStringLiteral("VALE"),
                                 [](VOTipoRecebimento& t) { t.Fl_DisParaSuprimento = true; });
        sistema.FecharConexao(QStringLiteral("Teste"));
        driver = criarDriver(sistema);
        // a printer that already printed today
        ecf.alterar([](EstadoECF& e) { e.ultimoDocumento = Data::civil(QDate(2026, 12, 17), QTime(19, 0)); });
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        driver.reset();
        Vexo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    static std::unique_ptr<ImpressoraFiscal> criarDriver(BOSistema& sistema)
    {
        auto d = ImpressoraFiscal::criar(ModeloECFBematechMP2000FITH);
        d->setObBOSistema(&sistema);
        return d;
    }

    // The program's station with the identity check answering `conferida`.
    EstacaoDoCaixa estacao(bool conferida = true)
    {
        return EstacaoDoCaixa::doPrograma(driver.get(), [this, conferida] {
            ++conferencias;
            return conferida;
        });
    }

    // A receipt of the shift through the receipt object (a receivable's, so
    // no coupon link); its number.
    int32_t receber(int32_t tipo, const QString& documento, const char* valor, int32_t turno = 7)
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        BORecebimento r;
        r.setObBOSistema(&sistema);
        VORecebimento& vo = r.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Tp_DocDebito = 10;
        vo.setCd_TipoRecebimento(static_cast<uint8_t>(tipo));
        vo.Nm_IdDocumentoRec = documento;
        vo.Vl_Recebimento = Currency::deTextoSql(QLatin1String(valor));
        vo.Dt_Recebimento = hoje;
        vo.Cd_Caixa = turno;
        vo.Cd_Funcionario = 42;
        sistema.AbrirConexao(QStringLiteral("Teste"));
        r.Incluir(false);
        sistema.FecharConexao(QStringLiteral("Teste"));
        return vo.No_Recebimento();
    }

    int32_t sangriaDe(int32_t recebimento)
    {
        return ler(QStringLiteral("SELECT No_Sangria AS v FROM Recebimento WHERE No_Recebimento = %1")
                       .arg(recebimento))
            .paraLong();
    }
    int32_t coo() { return ecf.estado().coo; }

    // Another station on the same database, its company read through it.
    std::unique_ptr<BOSistema> outraEstacao()
    {
        auto outra = std::make_unique<BOSistema>();
        banco.apontar(outra->ObVO());
        outra->ObVO().Cd_PessoaUsuaria = 1;
        outra->ObVO().No_Ecf = 1;
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(outra.get());
        empresa->ObVO().setCd_PessoaUsuaria(1);
        outra->AbrirConexao(QStringLiteral("Teste"));
        empresa->Consultar();
        outra->FecharConexao(QStringLiteral("Teste"));
        outra->setObBOEmpresaUsuaria(empresa);
        return outra;
    }

    static inline const QString semComunicacao =
        QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao");

    static Caixa erro(const QString& texto) { return {texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}; }

    // An amount the engines would not keep as typed, typed into the form's
    // focused `Vl_Total` and saved with Alt+G: the box naming the field
    // answered, the form still up with the focus back on the field.
    void gravarValorGrandeDemais(QWidget& janela)
    {
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        auto* valor = janela.findChild<QWidget*>(QStringLiteral("Vl_Total"));
        valor->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), valor);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100000000000"));
        caixas.esperar({QString::fromUtf8("O valor de Valor é grande demais."), QString::fromUtf8("Valor inválido"),
                        vbOKOnly, vbExclamation},
                       vbOK);
        gravarPeloTeclado();
        EXPECT_TRUE(QTest::qWaitFor([&] { return caixas.pendentes() == 0; }, 1000));
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), valor);
    }
    // The access key presses "&Gravar e fechar" a moment later, as a click shows.
    static void gravarPeloTeclado() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier); }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 17), QTime(20, 0))};
    teste::BancoDeTeste banco;
    teste::CaixaMensagemRoteirizada caixas;

private:
    teste::VariavelDeAmbiente m_driveC;
    BibliotecaECF* m_bibliotecaAnterior = nullptr;
    const db::Esquema* m_esquemaAnterior = nullptr;

protected:
    SimuladorECF ecf;
    std::unique_ptr<ImpressoraFiscal> driver;
    int conferencias = 0;
};
