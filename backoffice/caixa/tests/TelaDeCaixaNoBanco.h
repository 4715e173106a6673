#pragma once

#include "tests/ModuloDaRetaguardaNoBanco.h"

#include "../../fiscal/tests/EscolhaNaBusca.h"
#include "../../fiscal/tests/JanelaDeEdicao.h"

#include "BOEmpresaUsuaria.h"
#include "BuilderBusca.h"
#include "BuscaGenerica.h"
#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "EditingContext.h"
#include "FlexGrid.h"
#include "ExecutorModalRoteirizado.h"
#include "VOEmpresaUsuaria.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

using Mensagem = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// The back office's module on a new database of the engine under test, on
// 05/03/2024 09:15 of the fake clock: company 1 (days closed up to
// 01/03/2024), cashier 12 "MARIA" with her shift 4 of today (sequence 1,
// open, group 1 "PISTA"), receipt types 1 "DINHEIRO", 2 "CARTAO" and the
// cash type 5 "ESPECIE"; the main window's editing part and the searches;
// scripted boxes and modal dialogs; the logged user's rights as a test
// gives them.
class TelaDeCaixaNoBanco : public ModuloDaRetaguardaNoBanco {
protected:
    using Colunas = std::initializer_list<std::pair<const char*, QString>>;
    static constexpr int32_t turno = 4;
    static inline const QDateTime hoje = Data::civil(QDate(2024, 3, 5));

    void SetUp() override
    {
        ModuloDaRetaguardaNoBanco::SetUp();
        if (IsSkipped())
            return;
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")).paraLong() == 0)
            executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (1)"));
        fecharDia(Data::civil(QDate(2024, 3, 1)));
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (12, 'MARIA')"));
        executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 12)"));
        executar(QStringLiteral("INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (1, 'PISTA')"));
        tipoDeRecebimento(1, "DINHEIRO");
        tipoDeRecebimento(2, "CARTAO");
        tipoDeRecebimento(5, "ESPECIE");
        caixa(turno, 1, hoje);
        // The searches get what the program's start gives them.
        ModuleVarnelo::ConsultarSistema();
        janela = std::make_unique<JanelaDeEdicao>();
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        janela.reset();
        ModuloDaRetaguardaNoBanco::TearDown();
    }

    // The company's row read again by the module, as the login does.
    void empresaLida() { ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria()); }

    // The user's right flags of these names set to the value, the others denied.
    void direitos(std::initializer_list<const char*> nomes, int32_t valor = 1)
    {
        VOUsuario& u = ModuleVarnelo::ObBOUsuario().ObVO();
        for (const char* n : nomes)
            u.definir(QString::fromLatin1(n), Variant(valor));
    }

    void inserir(const char* tabela, Colunas colunas)
    {
        QStringList nomes;
        QStringList valores;
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(QLatin1String(tabela), nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }
    void fecharDia(const QDateTime& dia)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(dia)));
    }
    // The case's type in place of a reference row of its code (cash, 5).
    void tipoDeRecebimento(int32_t codigo, const char* nome, bool naVenda = true)
    {
        executar(QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = %1").arg(codigo));
        executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, No_TipoPagamento, "
                                "No_TipoVencimento, Fl_AceitarDataAtual, Fl_AceitarValorPositivo, "
                                "Fl_AceitarValorNegativo, Fl_AceitarDuplicidade, Fl_DisNaVenda, Fl_DisCobranca, "
                                "Fl_eTefCRT, Fl_eTecBanCRT) VALUES (%1, '%2', 1, 1, 1, 1, 1, 1, %3, 0, 0, 0)")
                     .arg(QString::number(codigo), QLatin1String(nome), QString::number(naVenda ? 1 : 0)));
    }
    // A button's access key: the button answers it a moment later.
    static void atalho(Qt::Key tecla)
    {
        teclar(tecla, Qt::AltModifier);
        QTest::qWait(250);
    }
    // A shift of cashier 12 of the company, group 1.
    void caixa(int32_t codigo, int32_t sequencia, const QDateTime& dia, int situacao = 1, Colunas mais = {})
    {
        QStringList nomes{"Cd_PessoaUsuaria", "Cd_Caixa", "Cd_Funcionario", "No_Sequencial", "Dt_Abertura",
                          "Hr_Abertura", "Cd_Situacao", "Cd_TipoCaixa"};
        QStringList valores{"1", QString::number(codigo), "12", QString::number(sequencia), DialetoSql::date(dia),
                            "'07:00:00'", QString::number(situacao), "1"};
        for (const auto& [nome, valor] : mais) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        executar(QStringLiteral("INSERT INTO Caixa (%1) VALUES (%2)")
                     .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }
    // A coupon of printer 1 in the shift, issued today at the hour given.
    void cupom(int32_t numero, int tipoDeVenda, const char* total, bool concluido = true, int32_t doCaixa = turno,
               const char* hora = "10:00:00")
    {
        inserir("CupomFiscal", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", DialetoSql::date(hoje)},
                                {"Dt_Movimento", DialetoSql::date(hoje)}, {"Hr_Emissao", QStringLiteral("'%1'").arg(hora)},
                                {"Cd_Caixa", QString::number(doCaixa)}, {"Tp_Venda", QString::number(tipoDeVenda)},
                                {"Vl_TotalLiquido", QLatin1String(total)}, {"Vl_Total", QLatin1String(total)},
                                {"Ic_CupomConcluido", concluido ? "1" : "0"}, {"Ic_Excluido", "0"}});
    }
    // A cash receipt of the shift paying the coupon.
    void recebimento(int32_t numero, const char* valor, int32_t cupomPago, int32_t tipo = 1)
    {
        inserir("Recebimento", {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", QString::number(numero)},
                                {"Cd_Caixa", QString::number(turno)}, {"Cd_TipoRecebimento", QString::number(tipo)},
                                {"Vl_Recebimento", QLatin1String(valor)}, {"Tp_DocDebito", "20"}});
        inserir("RecebimentoCupom", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                     {"No_CupomFiscal", QString::number(cupomPago)},
                                     {"Dt_Emissao", DialetoSql::date(hoje)}, {"No_Recebimento", QString::number(numero)}});
    }
    // An item of product 10 (goods) on the coupon.
    void item(int32_t cupomDoItem, int noItem, const char* quantidade, const char* preco)
    {
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM Produto WHERE Cd_Produto = 10")).paraLong() == 0)
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, "
                                    "Fl_VendBomba) VALUES (1, 10, 'OLEO 20W50', 1, 0)"));
        inserir("ItemCupomFiscal", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                    {"No_CupomFiscal", QString::number(cupomDoItem)},
                                    {"Dt_Emissao", DialetoSql::date(hoje)}, {"No_Item", QString::number(noItem)},
                                    {"Cd_Produto", "10"}, {"Qt_Unidade", QLatin1String(quantidade)},
                                    {"Vl_UnitVenda", QLatin1String(preco)}, {"Ic_Excluido", "0"}});
    }
    // An unsettled fuelling of the shift.
    void abastecimentoPendente(int32_t codigo, const char* valor)
    {
        inserir("Abastecimento", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Abastecimento", QString::number(codigo)},
                                  {"No_EncerranteFechamento", "1000"}, {"Dt_Termino", DialetoSql::date(hoje)},
                                  {"De_EnderecoLogicoBico", "'01'"}, {"Vl_Preco", "5"},
                                  {"Vl_Total", QLatin1String(valor)}, {"Cd_Caixa", QString::number(turno)},
                                  {"Tp_OrigemRegistro", "1"}, {"No_TipoPagamento", "1"}, {"Ic_Baixado", "0"}});
    }
    Variant doCaixa(const char* campo, int32_t codigo = turno)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Caixa WHERE Cd_Caixa = %2").arg(QLatin1String(campo)).arg(codigo));
    }
    int contar(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1 WHERE %2").arg(tabela, condicao)).paraLong();
    }

    static void digitar(const QString& texto) { DigitacaoNoFoco::digitar(texto); }
    static void teclar(Qt::Key tecla, Qt::KeyboardModifiers m = Qt::NoModifier) { DigitacaoNoFoco::teclar(tecla, m); }
    static QString foco() { return DigitacaoNoFoco::nomeDoFoco(); }
    // Enter until the field has the focus; false when it never comes.
    static bool irPara(const QString& campo)
    {
        for (int i = 0; i < 60 && foco() != campo; ++i)
            teclar(Qt::Key_Return);
        return foco() == campo;
    }
    // The error box the program's writer shows.
    static Mensagem erro(const QString& texto)
    {
        return {texto, ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical};
    }
    // The framework's refusal of a record another computer changed after the search.
    static Mensagem alteradoEmOutroComputador()
    {
        return erro(QStringLiteral(
            "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."));
    }

    // What the first yield of the work saw when, inside it, a person
    // clicked the screen's search button or the main window closed its
    // screens: whether the work yielded, the connections opened under the
    // yield, and whether the screen was still there after it.
    struct NaCedencia {
        bool cedeu = false;
        int aberturas = 0;
        bool viva = false;
    };
    NaCedencia interromper(Formulario& tela, bool fechar, const std::function<void()>& trabalho)
    {
        NaCedencia visto;
        const QPointer<Formulario> aberta(&tela);
        bool dentro = false;
        const QMetaObject::Connection vigia =
            QObject::connect(&ModuleVarnelo::ObBOSistema(), &BOSistema::MudouEstadoConexao,
                             [&](const QString& rotulo) { visto.aberturas += dentro && !rotulo.isEmpty(); });
        relogio.aoCeder = [&] {
            if (std::exchange(visto.cedeu, true))
                return;
            dentro = true;
            if (fechar) {
                tela.window()->findChild<QMdiArea*>()->closeAllSubWindows();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } else {
                QTest::mouseClick(tela.findChild<QPushButton*>(QStringLiteral("cmdBuscarDadosPersistidos")),
                                  Qt::LeftButton);
            }
            visto.viva = !aberta.isNull();
            dentro = false;
        };
        trabalho();
        relogio.aoCeder = nullptr;
        QObject::disconnect(vigia);
        return visto;
    }

    // "?" typed at the focused key field, and the search that opens answered
    // as a person does: searched, the row whose cell of that column holds the
    // value chosen by Enter. Its title, to be checked.
    QString escolherNaBusca(int coluna, const QString& valor)
    {
        const auto legenda = std::make_shared<QString>();
        ::escolherNaBusca(modais, coluna, valor, legenda);
        digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        return *legenda;
    }
    // The same search closed without a choice.
    void fecharABusca()
    {
        modais.esperar(QStringLiteral("BuscaGenerica"), [&](QDialog& d) { static_cast<BuscaGenerica&>(d).close(); });
        digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<JanelaDeEdicao> janela;
    teste::ExecutorModalRoteirizado modais;
};
