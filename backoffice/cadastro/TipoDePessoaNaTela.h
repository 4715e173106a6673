#pragma once

class Formulario;

// The person type's captions and document mask on a person screen: the
// labels Lbl(3) (document), Lbl(13) (registration), Lbl(7) (date) and
// Lbl(5) (filiation or contact) and the mask of Cd_CgcCpf, by the type's
// item data (1 an individual, 2 a company, any other neither).
void mostrarTipoDePessoa(Formulario& tela, int itemData);
