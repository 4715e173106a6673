#pragma once

#include "tests/ComandosNoBanco.h"
#include "tests/ModuloNoBanco.h"
#include "LinhasDoPatio.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "Catalogo.h"
#include "Connection.h"
#include "ConteudoDeArquivo.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Esquema.h"
#include "GravadorDeLogDeErros.h"
#include "PastaDeProgramaTemporaria.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "VOCaixa.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Vexo.h"

#include <QDir>
#include <gtest/gtest.h>

#include <memory>

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// The point of sale of company 1 on a new database of the engine under
// test, on 05/03/2024 at 10:30 by a fake clock: employee 8 (ANA, password
// "1234" as the users' records store it) logged in with cash shift 5 open,
// the module's objects bound to the database, scripted message boxes. The
// rows of the forecourt are written by the test, through the program's
// connection or through another station's (as the pump manager writes).
class PatioNoBanco : public ComandosNoBanco {
protected:
    static constexpr int32_t funcionario = 8;
    static constexpr int32_t turno = 5;
    static inline const QString senha = QStringLiteral("1234");

    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        teste::moduloNoBanco(banco, pasta.caminho(QStringLiteral("compartilhado")));
        BOSistema& sistema = Vexo::ObBOSistema();
        ASSERT_TRUE(Vexo::ConsultarEmpresaUsuaria());
        patio::funcionario(executor(), funcionario, "ANA", 1);
        VOUsuario digerida;
        digerida.setDs_Senha(senha);
        executar(QStringLiteral("UPDATE Usuario SET Ds_CriptoSenha = '%1'").arg(digerida.Ds_CriptoSenha));
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Cd_Situacao, "
                                "Dt_Abertura, No_Sequencial) VALUES (1, %1, %2, 1, %3, 1)")
                     .arg(turno)
                     .arg(funcionario)
                     .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 5)))));
        VOUsuario& usuario = Vexo::ObBOUsuario().ObVO();
        usuario.Cd_PessoaUsuaria = 1;
        usuario.Nm_Usuario = QStringLiteral("ANA");
        usuario.setCd_Funcionario(funcionario);
        auto caixa = std::make_unique<BOCaixa>();
        caixa->setObBOSistema(&sistema);
        caixa->ObVO().Cd_PessoaUsuaria = 1;
        caixa->ObVO().Cd_Caixa = turno;
        caixa->ObVO().setCd_Funcionario(funcionario);
        Vexo::setObBOCaixa(std::move(caixa));
        preparar();
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        limpar();
        if (m_outra)
            m_outra->FecharConexao(QStringLiteral("Outra"));
        m_outra.reset();
        Vexo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    // The rows and windows of a fixture (not run when the engine is unavailable).
    virtual void preparar() {}
    // Its windows dropped before the module's objects go.
    virtual void limpar() {}

    patio::Executar executor()
    {
        return [this](const QString& sql) { executar(sql); };
    }
    // Another station's connection on the same database, as the pump manager
    // or another point of sale writes.
    void pelaOutra(const QString& sql)
    {
        if (!m_outra) {
            m_outra = std::make_unique<BOSistema>();
            banco.apontar(m_outra->ObVO());
            m_outra->AbrirConexao(QStringLiteral("Outra"));
        }
        m_outra->ObVO().ConnectionDb().Execute(sql);
    }

    // A nozzle of company 1 selling product 10 at 5.00, written off automatically
    // by computer CAIXA1, in that state and
    // under that kind of responsibility control.
    void bico(int32_t codigo, const char* status = "B", int controle = 2)
    {
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM Produto")).paraLong() == 0)
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                    "VALUES (1, 10, 'GASOLINA', 5)"));
        const QByteArray endereco = QByteArray::number(0x40 + codigo, 16).toUpper();
        patio::bomba(executor(), {.codigo = codigo, .endereco = endereco.constData(), .computador = "CAIXA1"});
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, De_Status = '%1', "
                                "No_TipoControleResponsabilidade = %2, Fl_AutorizarAbastecimento = 0, "
                                "No_TipoPagamento = 0, No_TipoVencimento = 0, Ic_BaixaAutomatica = 0, "
                                "Vl_Abastecimento = 0, Tx_DescontoAbastecimento = 0, Cd_Caixa = 0 "
                                "WHERE Cd_Bomba = %3")
                     .arg(QLatin1String(status), QString::number(controle), QString::number(codigo)));
    }
    Variant doBico(int32_t codigo, const char* coluna)
    {
        return ler(
            QStringLiteral("SELECT %1 AS v FROM Bomba WHERE Cd_Bomba = %2").arg(QLatin1String(coluna)).arg(codigo));
    }

    // The program's error log of the day, as written (Windows-1252).
    static QString logDoDia() { return QString::fromLatin1(teste::conteudo(Vexo::gravador().ArquivoDoDia())); }
    static Caixa erro(const QString& texto) { return {texto, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}; }

    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(10, 30))};
    teste::BancoDeTeste banco;
    teste::CaixaMensagemRoteirizada caixas;

private:
    std::unique_ptr<BOSistema> m_outra;
    const db::Esquema* m_esquemaAnterior = nullptr;
};
