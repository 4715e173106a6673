#pragma once

#include "../../modulo/tests/ModuloDaRetaguardaNoBanco.h"

#include "BOAtividadeEconomica.h"
#include "BOEmpresaUsuaria.h"
#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "FlexGrid.h"
#include "GatilhoNoSQLite.h"
#include "Twips.h"
#include "VOAtividadeEconomica.h"
#include "VOEmpresaUsuaria.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;
using teste::DigitacaoNoFoco;

// The day screens on the back office's module: company 1 of activity "A1"
// (selling fuel unless a case says otherwise), days closed up to 29/02/2024
// with the clock on 05/03/2024, the three state pictures in the shared
// folder's images, each one colour: yellow, green and red.
class TelaDoDiaNoBanco : public ModuloDaRetaguardaNoBanco {
protected:
    static QDateTime dia(int d, int mes = 3) { return Data::civil(QDate(2024, mes, d)); }

    void SetUp() override
    {
        ModuloDaRetaguardaNoBanco::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                "Ic_VendeCombustiveis) VALUES ('A1', 'POSTO', 1)"));
        if (ler(QStringLiteral("SELECT COUNT(*) AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1")).paraLong() == 0)
            executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (1)"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = 'A1', Dt_UltimoFechamento = %1 "
                                "WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(dia(29, 2))));
        for (const char* arquivo : {"amarelo", "verde", "vermelho"})
            figura(arquivo);
        carregarEmpresa();
    }

    // The company and its activity read again, as the login reads them.
    void carregarEmpresa()
    {
        ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
        ASSERT_TRUE(ModuleVarnelo::ConsultarAtividadeEconomica());
    }
    void semCombustivel()
    {
        executar(QStringLiteral("UPDATE AtividadeEconomica SET Ic_VendeCombustiveis = 0"));
        carregarEmpresa();
    }

    static QColor corDaFigura(const QString& nome)
    {
        if (nome == QLatin1String("amarelo"))
            return QColor(255, 255, 0);
        if (nome == QLatin1String("verde"))
            return QColor(0, 160, 0);
        return QColor(200, 0, 0);
    }
    QString pastaDasFiguras() const
    {
        return ModuleVarnelo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Imagens");
    }
    void figura(const QString& nome)
    {
        QDir().mkpath(pastaDasFiguras());
        QImage imagem(12, 12, QImage::Format_RGB32);
        imagem.fill(corDaFigura(nome));
        ASSERT_TRUE(imagem.save(pastaDasFiguras() + QLatin1Char('/') + nome + QStringLiteral(".bmp"), "BMP"));
    }
    void semFigura(const QString& nome) { QFile::remove(pastaDasFiguras() + QLatin1Char('/') + nome + QStringLiteral(".bmp")); }

    // Another program that read the company row and, later, writes it back
    // through BOEmpresaUsuaria.Alterar with its daily-routine day changed.
    struct OutroProgramaComAEmpresa {
        explicit OutroProgramaComAEmpresa(teste::BancoDeTeste& banco)
        {
            banco.apontar(sistema.ObVO());
            sistema.AbrirConexao(QStringLiteral("Outro"));
            empresa.setObBOSistema(&sistema);
            empresa.ObVO().setCd_PessoaUsuaria(1);
            empresa.Consultar(false);
            sistema.FecharConexao(QStringLiteral("Outro"));
        }
        void gravarComRotinaDiaria(const QDateTime& dia)
        {
            sistema.AbrirConexao(QStringLiteral("Outro"));
            empresa.ObVO().Dt_UltimaRotinaDiaria = dia;
            empresa.Alterar(false);
            sistema.FecharConexao(QStringLiteral("Outro"));
        }
        BOSistema sistema;
        BOEmpresaUsuaria empresa;
    };

    // What the state cell of a grid row shows: the picture's colour name
    // ("" without one) and the cell's back colour ("" when unset).
    struct Celula {
        QString figura;
        QString fundo;
        bool operator==(const Celula&) const = default;
    };
    static Celula celula(const FlexGrid& grade, int linha)
    {
        Celula c;
        if (const auto* rotulo = qobject_cast<const QLabel*>(grade.cellWidget(linha - 1, 0))) {
            const QColor cor = rotulo->pixmap().toImage().pixelColor(5, 5);
            for (const char* nome : {"amarelo", "verde", "vermelho"})
                if (cor == corDaFigura(QLatin1String(nome)))
                    c.figura = QLatin1String(nome);
        }
        if (const QTableWidgetItem* item = grade.item(linha - 1, 0); item && item->background().style() != Qt::NoBrush)
            c.fundo = item->background().color().name();
        return c;
    }
    // The state pictures of every task row, in order.
    static QStringList figuras(const FlexGrid& grade)
    {
        QStringList lista;
        for (int linha = 1; linha < grade.Rows(); ++linha)
            lista << celula(grade, linha).figura;
        return lista;
    }
    static QStringList textos(const FlexGrid& grade)
    {
        QStringList lista;
        for (int linha = 1; linha < grade.Rows(); ++linha)
            lista << grade.TextMatrix(linha, 1);
        return lista;
    }
    QDateTime ultimoFechamento()
    {
        return ler(QStringLiteral("SELECT Dt_UltimoFechamento AS v FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1"))
            .paraData();
    }
    int32_t contar(const QString& tabelaECondicao)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM ") + tabelaECondicao).paraLong();
    }
    // Printer 1's summary map of the day, its grand total grown by the day's sales.
    void mapaDoDia(double vendas, int d = 1)
    {
        executar(QStringLiteral("INSERT INTO MapaResumoECF (Cd_PessoaUsuaria, No_Impressora, Dt_Movimento, "
                                "Qt_ContReducoes, Vl_GTotalInicial, Vl_GTotalFinal, Vl_Cancelamentos, Vl_Descontos) VALUES "
                                "(1, 1, %1, 1, 0, %2, 0, 0)")
                     .arg(DialetoSql::date(dia(d)))
                     .arg(vendas));
    }

    // A trigger of the test database refuses the statement (`quando` is
    // "BEFORE DELETE ON Lmc" or the like; condicao, when given, a WHEN on
    // the row) with the error "recusado".
    void recusar(const QString& quando, const QString& condicao = {})
    {
        teste::criarRecusa(banco, [this](const QString& sql) { executar(sql); }, quando, condicao);
    }

    // A click of the screen's cancel button at the first yield where
    // `quando` holds.
    void cancelarQuando(QWidget& tela, std::function<bool()> quando)
    {
        m_cancelou = false;
        relogio.aoCeder = [&tela, quando = std::move(quando), this] {
            if (m_cancelou || !quando())
                return;
            m_cancelou = true;
            QTest::mouseClick(tela.findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
        };
    }

    teste::ExecutorModalRoteirizado modais;
    bool m_cancelou = false;
};

inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }
