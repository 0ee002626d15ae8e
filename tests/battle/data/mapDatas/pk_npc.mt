<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <GridType>1_7=1</GridType>
  <roadPath>2_8=2_7,2_8</roadPath>
</mapData>
