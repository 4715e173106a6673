#include "ReimpressaoPorTeclas.h"

#include "CaixaMensagemRoteirizada.h"
#include "DigitacaoNoFoco.h"
#include "Erro.h"
#include "Erros.h"
#include "ExecutorModalRoteirizado.h"
#include "FilaEmPdf.h"
#include "NotaParaImprimir.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace teste {

namespace {

const QString Escape = QStringLiteral("<Esc>");

// The input box answered by keys once it holds the focus.
ExecutorModalRoteirizado::Resposta digitada(const QString& resposta, QString& pergunta)
{
    return [resposta, &pergunta](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        pergunta = d.windowTitle() + QStringLiteral(": ") + d.findChild<QLabel*>(QStringLiteral("Prompt"))->text();
        if (resposta == Escape) {
            DigitacaoNoFoco::teclar(Qt::Key_Escape);
        } else {
            DigitacaoNoFoco::digitar(resposta);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 1000));
    };
}

}  // namespace

void ReimpressaoPorTeclas::conferir(CaixaMensagemRoteirizada& caixas, ExecutorModalRoteirizado& modais,
                                    const FilaEmPdf& fila) const
{
    using Caixa = CaixaMensagemRoteirizada::Caixa;
    const Caixa invalido{textos.numeroInvalido, textos.tituloNumeroInvalido, vbOKOnly, vbExclamation};
    const Caixa pergunta{QStringLiteral("Deseja iniciar a impressão da nota fiscal: 001.234\rEmitida em: "
                                        "11/03/2025\rPara: ")
                             + NotaParaImprimir::Cliente + QStringLiteral("?"),
                         tituloDoPrograma, vbYesNo, vbQuestion, vbDefaultButton2};
    const Caixa ausente{Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QStringLiteral("(NotaSaida)"),
                        tituloDoPrograma, vbOKOnly, vbCritical};
    struct Caso {
        const char* nome;
        QString resposta;
        std::vector<std::pair<Caixa, RespostaMsgBox>> caixas;
        bool impressa;
    };
    const Caso casos[] = {
        {"cancelada", Escape, {{invalido, vbOK}}, false},
        {"vazia", QString(), {{invalido, vbOK}}, false},
        {"letra depois do numero", QStringLiteral("12a"), {{invalido, vbOK}}, false},
        {"Nao", QStringLiteral("1234"), {{pergunta, vbNo}}, false},
        {"Sim", QStringLiteral("1234"), {{pergunta, vbYes}}, true},
        {"nota sem linha", QStringLiteral("999"), {{ausente, vbOK}}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = fila.trabalhos().size();
        const QString logAntes = log();
        for (const auto& [caixa, resposta] : c.caixas)
            caixas.esperar(caixa, resposta);
        QString perguntado;
        modais.esperar(QStringLiteral("CaixaDeEntrada"), digitada(c.resposta, perguntado));
        escolher();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(perguntado, textos.titulo + QStringLiteral(": ") + textos.pergunta);
        const QStringList textosDosTrabalhos = fila.textos().mid(antes);
        ASSERT_EQ(textosDosTrabalhos.size(), c.impressa ? 1 : 0);
        if (c.impressa) {
            EXPECT_TRUE(textosDosTrabalhos.front().contains(NotaParaImprimir::Cliente)) << textosDosTrabalhos.front().toStdString();
            EXPECT_TRUE(textosDosTrabalhos.front().contains(NotaParaImprimir::Produto)) << textosDosTrabalhos.front().toStdString();
        }
        const bool logado = &c == &casos[5];
        EXPECT_EQ(log().mid(logAntes.size()).contains(fonteNoLog), logado) << log().toStdString();
    }
}

}  // namespace teste
