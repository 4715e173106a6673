#pragma once

#include "../../../business/tests/db/TiposDeRecebimento.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "BuilderBusca.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "EditingContext.h"
#include "Esquema.h"
#include "ExecutorModalRoteirizado.h"
#include "GatilhoNoSQLite.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "Programa.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// The back office's fiscal screens on a new database of the engine under
// test, on 17/12/2026 10:00 of the fake clock: company 1 (days closed up
// to 15/12/2026, every sale condition allowed), the logged-in user with
// the rights a test gives, the framework's program objects, scripted boxes
// and modal dialogs.
class TelaFiscalNoBanco : public ::testing::Test {
protected:
    static inline const QDateTime hoje = Data::civil(QDate(2026, 12, 17));
    static constexpr const char* Titulo = "Vexo - Retaguarda";

    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        VOSistema& vo = sistema.ObVO();
        banco.apontar(vo);
        vo.Cd_PessoaUsuaria = 1;
        sistema.AbrirConexao(QStringLiteral("Teste"));
        CriadorBanco(Catalogo::padrao()).criar(vo.ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Teste"));
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")).paraLong() == 0)
            executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (1)"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 1, Fl_PerTpVenda12 = 1, "
                                "Fl_PerTpVenda13 = 1, Fl_PerTpVenda21 = 1, Fl_PerTpVenda22 = 1, "
                                "Dt_UltimoFechamento = %1")
                     .arg(DialetoSql::date(hoje.addDays(-2))));
        sistema.AbrirConexao(QStringLiteral("Teste"));
        recebimentos::gravarTipo(sistema, 5, QStringLiteral("DINHEIRO"));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Teste"));
        usuario.setObBOSistema(&sistema);
        EditingContext::setObBOSistema(&sistema);
        EditingContext::setObBOUsuario(&usuario);
        // The writer undoes a failed conclusion's transaction, as the program's does.
        gravador.setObBOSistema(&sistema);
        EditingContext::setGravador(&gravador);
        BuilderBusca::instancia().setObBOSistema(&sistema);
        BuilderBusca::instancia().setObGravador(&gravador);
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        BuilderBusca::instancia().liberar();
        BuilderBusca::instancia().setObBOSistema(nullptr);
        EditingContext::limpar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    // The user's right flags of these names granted, every other denied.
    void direitos(std::initializer_list<const char*> nomes)
    {
        VOUsuario& u = usuario.ObVO();
        for (const char* n : nomes)
            u.definir(QString::fromLatin1(n), Variant(static_cast<int32_t>(Fl_OpcaoPermitida)));
    }

    // The error box the program's writer shows.
    static Caixa erro(const QString& texto) { return {texto, QLatin1String(Titulo), vbOKOnly, vbCritical}; }
    // The framework's box after a record's include, alteration or deletion.
    static Caixa sucesso(const char* texto, const char* titulo)
    {
        return {QString::fromUtf8(texto), QString::fromUtf8(titulo), vbOKOnly, vbInformation};
    }
    // What the next save of an alteration shows: another computer's change
    // refused, or, when it concludes, the success box; a save that neither
    // refuses nor concludes shows nothing.
    void esperarOSalvamento(bool recusado, bool conclui)
    {
        if (recusado)
            caixas.esperar(erro(QStringLiteral("Este registro foi alterado em outro computador depois da consulta. "
                                               "Consulte-o novamente.")),
                           vbOK);
        else if (conclui)
            caixas.esperar(sucesso("Registro alterado com sucesso!", "Registro alterado"), vbOK);
    }

    // Another office's write, on a connection of its own.
    void deOutroComputador(const QString& sql) { banco.executarDeFora(sql); }
    // The save run while the commit of its write to `tabela` fails, once
    // the row is written and read again: the failure told in the
    // framework's words, and removed again.
    void salvarSemCommit(const char* tabela, const std::function<void()>& salvar)
    {
        const auto aqui = [this](const QString& sql) { executar(sql); };
        teste::criarPendenciaNoCommit(banco, aqui, QStringLiteral("AFTER UPDATE ON %1").arg(QLatin1String(tabela)));
        caixas.esperar(erro(QStringLiteral("Erro de integridade referencial.")), vbOK);
        salvar();
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        teste::retirarPendenciaNoCommit(banco, aqui, QLatin1String(tabela));
    }

    // Runs on the shared connection, opening it for the statement when closed.
    void executar(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        sistema.ObVO().ConnectionDb().Execute(sql);
        sistema.FecharConexao(QStringLiteral("Teste"));
    }
    Variant ler(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(sql, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const Variant v = rs.Eof() ? Variant() : rs.valor(QStringLiteral("v"));
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Teste"));
        return v;
    }
    int contar(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1 WHERE %2").arg(tabela, condicao)).paraLong();
    }

    static void digitar(const QString& texto) { DigitacaoNoFoco::digitar(texto); }
    static void teclar(Qt::Key tecla, Qt::KeyboardModifiers m = Qt::NoModifier) { DigitacaoNoFoco::teclar(tecla, m); }
    static QString foco() { return DigitacaoNoFoco::nomeDoFoco(); }

    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;
    RelogioFalso relogio{hoje.addSecs(10 * 3600)};
    BOSistema sistema;
    BOUsuario usuario;
    GravadorDeLogDeErros gravador{Programa::Retaguarda, QLatin1String(Titulo), QStringLiteral("Varnelo")};
    teste::CaixaMensagemRoteirizada caixas;
    teste::ExecutorModalRoteirizado modais;

private:
    const db::Esquema* m_esquemaAnterior = nullptr;
};
