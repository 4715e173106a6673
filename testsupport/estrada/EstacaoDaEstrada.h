#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "ChaveEADDeTeste.h"
#include "PastaDeProgramaTemporaria.h"
#include "Variant.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace db {
class Esquema;
}

namespace teste {

// The station the sale road runs on: a program folder (VEXO_HOME) with its
// private runtime folder, drive root and software printer's folder, and the
// demonstration station made on a new database of the engine under test,
// grown with what the CBC04 box simulator serves: product 10 sold at nozzles
// "04", "05", "45", "85" and "C5", run by shift 7 of attendant 50, the
// automation on port COM2 (model CBC04, counter 999 so the box's first
// record, 0, is the one expected); and with what the sale screen sells with:
// its point of sale, cash with change and the settled sale without an
// invoice, and product 10 sold by the pump as a fuel; the software printer's
// identification and the station's signing key close its fiscal day into
// the shared folder's reduction Z movement folder.
class EstacaoDaEstrada {
public:
    static constexpr int PortaDaCaixa = 2;

    EstacaoDaEstrada();
    ~EstacaoDaEstrada();
    EstacaoDaEstrada(const EstacaoDaEstrada&) = delete;
    EstacaoDaEstrada& operator=(const EstacaoDaEstrada&) = delete;

    // Whether the engine under test is reachable.
    bool disponivel() const { return m_banco.disponivel(); }
    // Makes the station; a failure is raised.
    void preparar();

    QString caminho(const QString& nome = {}) const { return nome.isEmpty() ? m_pasta.caminho() : m_pasta.caminho(nome); }
    QString pastaExecucao() const { return caminho(QStringLiteral("run")); }
    QString raizDrive() const { return caminho(QStringLiteral("drive_c")); }
    QString pastaImpressora() const { return caminho(QStringLiteral("ecf")); }
    QString pastaDoMovimento() const { return caminho(QStringLiteral("compartilhado/Fiscal/ECF/Dados ReducaoZ")); }
    // Whether the file carries the station's signature.
    bool assinado(const QByteArray& arquivo) const { return m_chave.confere(arquivo); }
    // The environment the programs start in: offscreen, the station's
    // folders, and the box's device as COM2 when given.
    QProcessEnvironment ambiente(const QString& dispositivoDaCaixa = {}) const;

    void executar(const QString& sql);
    // The first field of the query's first row; Empty when none.
    Variant ler(const QString& sql);
    // The first field of every row, as text.
    QStringList coluna(const QString& sql);

private:
    void crescer();

    PastaDeProgramaTemporaria m_pasta;
    ChaveEADDeTeste m_chave;
    BancoDeTeste m_banco;
    BOSistema m_sistema;
    const db::Esquema* m_esquemaAnterior;
};

}  // namespace teste
