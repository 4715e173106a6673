/*
 * Saves one invoice, has a layout print it to a PDF surface, and turns the surface's journal into
 * page texts that tests can compare by position. The surface is installed globally during setup
 * and the earlier one put back at teardown, so printing has to happen between the two. Tests add
 * items or coupons first, then call the printing method, which loads the invoice from the
 * database, and last read the pages.
 */
#pragma once

#include "../../../business/tests/db/NotaSaidaDeTeste.h"

#include "SuperficieEmPdf.h"
#include "VOSistema.h"

#include <QTemporaryDir>

// Invoice 5 of type 1 for customer 8 "BETO" (Santos) printed by a layout on
// the "NOTAS" printer of a PDF surface whose first printer "Laser" starts
// current; margins: 5 mm on top, none on the left.
template <class Layout>
class NotaNoFormularioDeTeste : public NotaSaidaDeTeste {
protected:
    void preparar() override
    {
        NotaSaidaDeTeste::preparar();
        // The replaced surface is kept so that TearDown can put it back.
        m_anterior = SuperficieDeImpressao::instalar(&superficie);
        notaGravada(5);
        executar(QStringLiteral("UPDATE NotaSaida SET Cd_Pessoa = 8, Cd_Cfop = '5102', Hr_Emissao = '10:30', "
                                "Vl_TotProd = 1234.5, Vl_TotalLiquido = 1234.5, Cd_Veiculo = 'ABC1234', "
                                "No_Km = 12345, Dt_Vencimento = %1 WHERE No_Nota = 5")
                     .arg(DialetoSql::date(dia(20))));
        VOSistema& cfg = sistema.ObVO();
        cfg.Nm_ImpressoraNF = QStringLiteral("notas");
        cfg.Nm_FonteImpressoraNF = QStringLiteral("Liberation Mono");
        cfg.Qt_TamanhoFonteImpressoraNF = 10;
        cfg.Qt_MargemTopoNF = 5;
        cfg.Qt_MargemEsquerdaNF = 0;
        layout.setObBOSistema(sistema);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it must be replaced before
        // the fixture is destroyed.
        SuperficieDeImpressao::instalar(m_anterior);
        NotaSaidaDeTeste::TearDown();
    }

    // Items are numbered from desde on, so a later call can extend the invoice: produtos(2, 4)
    // adds items 4 and 5.
    void produtos(int quantos, int desde = 1)
    {
        for (int i = desde; i < desde + quantos; ++i)
            itemGravado(5, i, 10, "2", "10.5");
    }
    // Numbers start at 101 on each call, so a second call in one test would repeat them. No_NF = 5
    // ties the coupons to the invoice.
    void cupons(int quantos)
    {
        for (int c = 1; c <= quantos; ++c)
            executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_NF) VALUES (1, 1, %1, %2, 5)")
                         .arg(100 + c)
                         .arg(DialetoSql::date(dia(11))));
    }
    // A newly loaded invoice each time, as the callers hand it.
    bool imprimir()
    {
        BONotaSaida carregada;
        carregada.setObBOSistema(&sistema);
        VONotaSaida& vo = carregada.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.setCd_TipoNF(1);
        vo.No_Nota = 5;
        carregada.Consultar();
        return layout.ImprimirNotaDestinadaCliente(carregada);
    }
    // A null flag reads as 0.
    int destacado()
    {
        return ler(QStringLiteral("SELECT COALESCE(Ic_DestacadoIcmsST, 0) AS v FROM NotaSaida WHERE No_Nota = 5"), "v")
            .paraLong();
    }

    // Each page's texts as "left,top text" in millimetres, margins taken off.
    QList<QStringList> paginas() const
    {
        QList<QStringList> r{{}};
        for (const QString& linha : superficie.diario()) {
            if (linha == QLatin1String("fim")) {
                r.append(QStringList());
                continue;
            }
            if (!linha.startsWith(QLatin1String("texto ")))
                continue;
            const QStringList p = linha.split(QLatin1Char(' '));
            // A millimetre is about 56.7 twips: 850 twips from the top round to 15 mm, which is 10
            // once the 5 mm margin is off.
            const auto mm = [](const QString& twips, int margem) { return qRound(twips.toInt() / 56.7) - margem; };
            r.last() << QStringLiteral("%1,%2 %3")
                            .arg(mm(p[1], sistema.ObVO().Qt_MargemEsquerdaNF))
                            .arg(mm(p[2], sistema.ObVO().Qt_MargemTopoNF))
                            .arg(linha.section(QLatin1Char(' '), 3));
        }
        // Each "fim" opens a new list, so the one after the last "fim" belongs to no finished
        // page.
        r.removeLast();
        return r;
    }
    // The texts at one position of a page.
    static QStringList em(const QStringList& pagina, int esquerda, int topo)
    {
        // The closing space keeps "10,2" from also matching "10,25".
        const QString chave = QStringLiteral("%1,%2 ").arg(esquerda).arg(topo);
        QStringList r;
        for (const QString& t : pagina)
            if (t.startsWith(chave))
                r << t.mid(chave.size());
        return r;
    }
    // The texts of a page whose top is the given one, by left position.
    static QStringList naLinha(const QStringList& pagina, int topo)
    {
        QStringList r;
        for (const QString& t : pagina)
            if (t.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1) == QString::number(topo))
                r << t;
        return r;
    }

    // Declared before the surface, which takes its path, and so destroyed after it.
    QTemporaryDir pasta;
    SuperficieEmPdf superficie{{QStringLiteral("Laser"), QStringLiteral("NOTAS")}, pasta.path()};
    SuperficieDeImpressao* m_anterior = nullptr;
    Layout layout;
};
