#pragma once

#include "BOSistema.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ImpressoraFiscal.h"
#include "RelogioFalso.h"
#include "SimuladorECF.h"
#include "VariavelDeAmbiente.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace teste {

// A software printer in a throw-away folder on the fake clock, installed as
// the printer library, and the drivers made over it with the system object,
// each holding the printer record it made itself.
class ImpressoraDeTeste : public ::testing::Test {
protected:
    ImpressoraDeTeste();
    ~ImpressoraDeTeste() override;

    // A driver of the model, bound as the sale screen binds it; the
    // printer's journal starts empty after it.
    std::unique_ptr<ImpressoraFiscal> criar(int32_t modelo);
    std::unique_ptr<ImpressoraFiscal> termica() { return criar(ModeloECFBematechMP2000FITH); }
    std::unique_ptr<ImpressoraFiscal> mp2x() { return criar(ModeloECFBematechMp25Fi); }

    // Another program run: a new software printer over the same folder.
    void reiniciarImpressora();

    // The arguments of the last call of the function; a test failure when
    // there was none.
    QList<QByteArray> argumentosDe(const QString& funcao) const;
    int vezes(const QString& funcao) const;
    QStringList funcoes() const { return sim->funcoesChamadas(); }
    // Milliseconds the drivers slept on the clock since the last call.
    qint64 esperado();

    QTemporaryDir pasta;
    // The drive C the printer writes its return files to and the drivers read.
    QString driveC{pasta.filePath(QStringLiteral("c"))};
    VariavelDeAmbiente m_driveC{"VEXO_DRIVE_C", driveC};
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 1), QTime(10, 0))};
    std::unique_ptr<SimuladorECF> sim;
    BOSistema sistema;

private:
    BibliotecaECF* m_anterior = nullptr;
    size_t m_sonosVistos = 0;
};

// The error f raises, checked for its number and description.
void esperarErro(const std::function<void()>& f, uint32_t numero, const QString& descricao);

}  // namespace teste
