#pragma once

#include "DayTaskScreen.h"

class BOFecDiario;
class CheckBox;

// "Geração LMC": the four fuel checks of a day and then its fuel-book pages
// for every fuel, a day at a time.
class GerarLmc : public DayTaskScreen {
    Q_OBJECT

public:
    explicit GerarLmc(QWidget* pai = nullptr);

    // The day's checks and pages; True when every task that ran passed and
    // no cancel came. Ds_Resultado is left as it came when no task ran.
    bool gerarLmc(const QDateTime& Dt_Dia, QString& Ds_Resultado);

protected:
    void Form_Activate() override;
    void posicionarAbaixoDaGrade(int topo) override;

private:
    bool ignorarEncerrantes() const;
    bool executarTarefa(BOFecDiario& fecDiario, int numero, QString& Ds_Resultado);
    // The pages, withdrawn again when they fail their rules, in one
    // transaction: a failure between the two leaves none of the day's pages.
    bool incluirLmc(BOFecDiario& fecDiario, QString& Ds_Resultado);

    CheckBox* m_ignorar = nullptr;
};
