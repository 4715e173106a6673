#pragma once

#include "BOEmpresaUsuaria.h"
#include "BPFaturamento.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "ListBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"

#include "MesAFaturar.h"
#include "SemCaixas.h"
#include "TelaDeBancada.h"

#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>

// A billing wizard on the month to bill, or on the month's station, opened
// for employee 5 with the billing right, the run's question ("Deseja iniciar o faturamento ?")
// answered Yes and no other box expected. Each run starts from a new window
// on the month pending again; the plain path calls the billing process of
// its own on the same connection.
template <class Assistente>
struct FaturamentoNaBancada : TelaDeBancada<Assistente> {
    static constexpr int32_t funcionario = 5;
    static constexpr int32_t empresa = 1;

    SemCaixas caixas{QStringLiteral("Deseja iniciar o faturamento ?"), vbYes};
    BPFaturamento processo;

    explicit FaturamentoNaBancada(int dias)
    {
        preparar([&] {
            CriadorBanco(Catalogo::padrao()).criar(conexao());
            MesAFaturar::escrever(conexao(), dias);
        });
    }
    // On the database `copiar` fills before the first connection, the
    // billing's set-up in place.
    explicit FaturamentoNaBancada(const std::function<void(const teste::BancoDeTeste&)>& copiar)
    {
        copiar(this->banco);
        preparar([] {});
    }

    static QString rotulo() { return QStringLiteral("Bench"); }
    db::Connection& conexao() { return this->sistema.ObVO().ConnectionDb(); }

    // The step on the connection opened for it, as a command opens it.
    template <class F>
    void naConexao(F&& passo)
    {
        this->sistema.AbrirConexao(rotulo());
        passo();
        this->sistema.FecharConexao(rotulo());
    }
    // The month pending again, as a run finds it.
    void desfazer() { naConexao([&] { MesAFaturar::desfazerFaturamento(conexao()); }); }
    // A new wizard in place of the one open.
    void reabrir()
    {
        this->tela.reset();
        abrirAssistente();
    }
    // The month pending again and a new wizard.
    void recomecar()
    {
        desfazer();
        reabrir();
    }
    // What a path left: the billing's rows and the coupons still pending.
    struct Deixado {
        QString faturado;
        int pendentes = -1;
    };
    Deixado deixado()
    {
        Deixado d;
        naConexao([&] {
            d.faturado = MesAFaturar::faturado(conexao());
            d.pendentes = MesAFaturar::pendentes(conexao());
        });
        return d;
    }

    // The wizard's runs by its buttons, each on a new window: what the user
    // types before the search, the search, every line chosen, the billing.
    template <class F>
    void faturarPelaTela(benchmark::State& state, F&& antesDaBusca)
    {
        for (auto _ : state) {
            state.PauseTiming();
            recomecar();
            state.ResumeTiming();
            antesDaBusca();
            botao("cmdBuscarDadosPersistidos").click();
            escolherTodas();
            if (!prontaParaFaturar()) {
                state.SkipWithError("nothing to bill on the screen");
                return;
            }
            botao("cmdFaturar").click();
        }
    }

    QPushButton& botao(const char* nome) const { return *this->tela->template controle<QPushButton>(nome); }
    ListBox& linhas() const { return *this->tela->template controle<ListBox>("Lista0"); }
    // Every line chosen as the user chooses them: Home, then Shift+End.
    void escolherTodas()
    {
        ListBox& lista = linhas();
        lista.setFocus();
        QTest::keyClick(&lista, Qt::Key_Home);
        QTest::keyClick(&lista, Qt::Key_End, Qt::ShiftModifier);
        if (lista.ListCount() > 0 && !lista.Selected(0))
            QTest::keyClick(&lista, Qt::Key_Space);
    }
    // Whether every line is chosen and "&Faturar" is offered.
    bool prontaParaFaturar() const
    {
        return linhas().ListCount() > 0 && linhas().SelCount() == linhas().ListCount()
               && botao("cmdFaturar").isEnabled();
    }

private:
    template <class F>
    void preparar(F&& escrever)
    {
        BOSistema& s = this->sistema;
        s.AbrirConexao(rotulo());
        escrever();
        s.ObBOEmpresaUsuaria().setObBOSistema(&s);
        s.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(empresa);
        s.ObBOEmpresaUsuaria().Consultar(false);
        s.FecharConexao(rotulo());
        processo.setObBOSistema(&s);
        this->usuario.ObVO().setCd_Funcionario(funcionario);
        abrirAssistente();
    }
    void abrirAssistente() { this->abrirTela({"FlEFaturamento_U"}); }
};
