#pragma once

#include "BOUsuario.h"
#include "CaixaMensagemRoteirizada.h"
#include "CorreioDeErro.h"
#include "DTPicker.h"
#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "ModuleVarnelo.h"
#include "Principal.h"
#include "VOUsuario.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// What the keys of a period dialog do: a date typed over the focused
// picker's day, month and year, Enter to the next control, Alt+letter.
inline void digitarData(const QString& ddmmaaaa)
{
    teste::DigitacaoNoFoco::digitar(ddmmaaaa);
}
inline void proximo()
{
    teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
}
inline void alt(Qt::Key letra)
{
    teste::DigitacaoNoFoco::teclar(letra, Qt::AltModifier);
}
// A period dialog answered: the first day typed, Enter, the last, Alt+O.
inline std::function<void()> periodoDigitado(const char* inicio, const char* fim)
{
    return [inicio, fim] {
        digitarData(QLatin1String(inicio));
        proximo();
        digitarData(QLatin1String(fim));
        alt(Qt::Key_O);
    };
}

// The main window over a day screens' fixture (company 1, days closed up
// to 29/02/2024, the clock on 05/03/2024): the logged user ANA, employee
// 42 "ANA SOUZA", may close and reopen days; every error mail is recorded,
// and a mail client takes it unless semCliente says otherwise.
template <class Base>
class ComandosNaPrincipal : public Base {
protected:
    using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        this->executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (42, 'ANA SOUZA')"));
        this->executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) "
                                      "VALUES (1, 42)"));
        VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
        usuario.Cd_PessoaUsuaria = 1;
        usuario.setCd_Funcionario(42);
        usuario.FlEFecDiario_I = Fl_OpcaoPermitida;
        usuario.FlEFecDiario_E = Fl_OpcaoPermitida;
        janela = std::make_unique<Principal>();
        m_anterior = CorreioDeErro::instalar([this](const QUrl& url) {
            correios.push_back(url);
            return !semCliente;
        });
    }
    void TearDown() override
    {
        if (!this->IsSkipped())
            CorreioDeErro::instalar(m_anterior);
        janela.reset();
        Base::TearDown();
    }

    void fecharAte(const QDateTime& d)
    {
        this->executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                           .arg(DialetoSql::date(d)));
        ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
    }

    // The presets of a period dialog: each day and whether it may change.
    struct Presets {
        QDateTime inicio, fim;
        bool inicioLivre, fimLivre;
    };
    static void verPresets(QDialog& d, const Presets& p)
    {
        const auto* inicio = d.findChild<DTPicker*>(QStringLiteral("Dt_Inicial"));
        const auto* fim = d.findChild<DTPicker*>(QStringLiteral("Dt_Final"));
        EXPECT_EQ(inicio->Value().date(), p.inicio.date());
        EXPECT_EQ(fim->Value().date(), p.fim.date());
        EXPECT_EQ(inicio->isEnabled(), p.inicioLivre);
        EXPECT_EQ(fim->isEnabled(), p.fimLivre);
    }

    // A modal dialog the command will show, answered by the keys once it is
    // active, seen first when ver is given.
    void responder(const QString& dialogo, std::function<void()> teclas, std::function<void(QDialog&)> ver = {})
    {
        this->modais.esperar(dialogo, [teclas = std::move(teclas), ver = std::move(ver)](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
            if (ver)
                ver(d);
            teclas();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
        });
    }
    // The menu entry chosen (with its period dialog answered so, when one
    // is named); every expected box must have come.
    void escolher(const char* entrada, const QString& dialogo = {}, std::function<void()> teclas = {},
                  std::function<void(QDialog&)> ver = {})
    {
        if (!dialogo.isEmpty())
            responder(dialogo, std::move(teclas), std::move(ver));
        acionar(entrada);
        EXPECT_EQ(this->caixas.pendentes(), 0u);
    }
    void acionar(const char* entrada)
    {
        QAction* acao = janela->menuBar()->findChild<QAction*>(QLatin1String(entrada));
        ASSERT_TRUE(acao);
        ASSERT_TRUE(acao->isEnabled());
        acao->trigger();
    }

    // The subject and body of a recorded mail, and that it names no one.
    struct Correio {
        QString assunto, corpo;
    };
    static Correio correio(const QUrl& url)
    {
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_TRUE(url.path().isEmpty());
        const QUrlQuery q(url);
        return {q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)};
    }

    static Caixa exclamacao(const QString& texto, const QString& titulo)
    {
        return {texto, titulo, vbOKOnly, vbExclamation};
    }
    static Caixa informacao(const QString& texto, const QString& titulo)
    {
        return {texto, titulo, vbOKOnly, vbInformation};
    }
    static Caixa critica(const QString& texto, const QString& titulo)
    {
        return {texto, titulo, vbOKOnly, vbCritical};
    }

    std::unique_ptr<Principal> janela;
    std::vector<QUrl> correios;
    bool semCliente = false;

private:
    CorreioDeErro::Abridor m_anterior;
};
